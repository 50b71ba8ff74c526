#pragma once

#include <QByteArray>
#include <QIODevice>

// A device that hands out at most `step` bytes per read and cannot seek, as a pipe
// may: readers meet every cut between reads, and those that treat such a source
// apart (reading ahead, not trusting its size) take that road.
class CTrickleDevice : public QIODevice
{
public:
    CTrickleDevice(const QByteArray &data, qint64 step);
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_Data;
    qint64 m_Step;
    qint64 m_At = 0;
};
