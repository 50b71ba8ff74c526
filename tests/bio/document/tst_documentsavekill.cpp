#include "bioreg.h"
#include "bioregrecord.h"
#include "cmndocumentfilewriter.h"
#include "cmnfileidentity.h"
#include "document.h"
#include "documentfile.h"
#include "documentsettings.h"
#include "testchildprocess.h"
#include "testherd.h"
#include "../reg/bioregtesting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

// A process saving a large document is killed at random moments; every time the
// document's name must open as a complete document, the one saved before or the
// one being saved. Two processes saving one document at the same moment leave it
// whole too.
namespace {

const char kChildVariable[] = "ORV_SAVE_KILL_CHILD";
// The racing saver's document path, its name for itself and its herd's size.
const char kRaceChildVariable[] = "ORV_SAVE_RACE_CHILD";
const char kRaceTagVariable[] = "ORV_SAVE_RACE_TAG";
const char kRaceAnimalsVariable[] = "ORV_SAVE_RACE_ANIMALS";
// Set when each saver expects the file it looked at just before, as a window does.
const char kRaceCheckedVariable[] = "ORV_SAVE_RACE_CHECKED";
constexpr int kRaceRounds = 50;
constexpr int kKills = 20;
constexpr qint64 kChunkBytes = 64 * 1024;
// How long a child may take to answer or end: a save of a large herd takes
// seconds, and many times that in a sanitizer build beside a full test run on a
// loaded machine. Only a hang waits this long; the test's own limit ends it.
constexpr int kChildPatienceMs = 240000;

// A herd as large as the larger real pedigrees: its file takes many chunks, so a
// kill lands within the file as often as between its steps.
CTestPedigreeFile SavedHerd()
{
    return MakeTestHerd(40000, 17, 140);
}

bool FillPedigree(CBioReg &reg, const CTestPedigreeFile &file)
{
    if (!AddPedigreeAnimals(reg, file, file.Count()))
        return false;
    reg.RebuildIndexLists();
    reg.RebuildParentIndex();
    return true;
}

// Tells the parent how far it got; the parent kills on a line of its choosing.
void Report(const QByteArray &line)
{
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

// The file as the writer sees it, saying every so often how much has gone in, so
// that a kill can land part-way through the file.
class CReportingDevice : public QIODevice
{
public:
    explicit CReportingDevice(QIODevice &file)
        : m_File(file)
    {
        open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if ((m_Written += size) >= kChunkBytes) {
            m_Written = 0;
            Report("chunk");
        }
        return m_File.write(data, size);
    }

private:
    QIODevice &m_File;
    qint64 m_Written = 0;
};

// The child: saves the pedigree again and again, each time under a new name on
// its first animal, and says so after each save.
int RunSavingChild(const QString &path)
{
    const CTestPedigreeFile file = SavedHerd();
    CDocument document(false);
    if (!FillPedigree(*document.GetRegister(), file))
        return 2;
    const CDocumentSettings settings;
    const CCmnDocumentFileWriter::TFileSteps system = CCmnDocumentFileWriter::SystemFileSteps();
    CCmnDocumentFileWriter::TFileSteps steps;
    steps.m_Rename = [system](const QString &from, const QString &to) {
        Report("rename");
        return system.m_Rename(from, to);
    };
    steps.m_Remove = system.m_Remove;
    for (int save = 1;; ++save) {
        document.GetRegister()->GetBioRecord(1)->m_Name = QStringLiteral("save %1").arg(save);
        CCmnDocumentFileWriter writer{CCmnMappedPath(path)};
        writer.SetFileSteps(steps);
        const QString error = writer.Write([&](QIODevice &device) {
            CReportingDevice reporting(device);
            return CDocumentFile::Write(reporting, document, settings);
        });
        if (!error.isEmpty())
            return 3;
        Report("saved " + QByteArray::number(save));
    }
}

// A racing saver: on each "save N" line from the parent it saves its herd with
// the first animal named after itself and the round, and answers "saved" and the
// digest of the file it looked at first, or "failed" and the message, on one line.
// The two savers' herds differ throughout, as two breeders' edits would, so that
// their bytes mixed make no document.
int RunRacingChild(const QString &path, const QString &tag, int animals, bool checked)
{
    CDocument document(false);
    if (!FillPedigree(*document.GetRegister(), MakeTestHerd(animals, 9, 140 + qHash(tag))))
        return 2;
    const CDocumentSettings settings;
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 2;
    for (;;) {
        const QByteArray line = input.readLine().trimmed();
        if (line.isEmpty())
            return 0;
        document.GetRegister()->GetBioRecord(1)->m_Name = tag + QLatin1Char(' ') + QString::fromLatin1(line.mid(5));
        // One look at the file gives both what this saver expects and the digest
        // it reports: two looks would let the other saver's whole save fall
        // between them, and the parent would count a loss the program never made.
        const CCmnFileIdentity looked = CCmnFileIdentity::OfPath(path);
        CCmnDocumentFileWriter writer{CCmnMappedPath(path)};
        if (checked)
            writer.SetExpectedIdentity(looked);
        const QString error = writer.Write([&](QIODevice &device) {
            return CDocumentFile::Write(device, document, settings);
        });
        Report(error.isEmpty() ? "saved " + looked.Digest().toHex() : "failed " + error.simplified().toUtf8());
    }
}

// The paths inside the folder that the message names and that are not there.
QStringList MissingNamedFiles(const QString &message, const QString &folder)
{
    QStringList missing;
    const QRegularExpression named(QRegularExpression::escape(QDir::toNativeSeparators(folder)) + "[^'\\s)\\]]*");
    for (const QRegularExpressionMatch &match : named.globalMatch(message)) {
        if (!QFileInfo::exists(match.captured()))
            missing << match.captured();
    }
    return missing;
}

// The name of the first animal of the document at the path; empty when it does
// not open as a whole document of the expected size.
QString OpenedFirstName(const QString &path, int expectedCount)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    CDocument document(false);
    CDocumentSettings settings;
    QString warning;
    QStringList messages;
    if (!CDocumentFile::Read(file, document, settings, nullptr, warning, messages).isEmpty()
        || document.GetRegister()->GetRecordCount() != expectedCount)
        return QString();
    return document.GetRegister()->GetBioRecord(1)->m_Name;
}

} // namespace

class TestDocumentSaveKill : public QObject
{
    Q_OBJECT
private slots:
    void documentSurvivesAKillAtAnyMoment();
    void twoSavesAtOnceLeaveAWholeDocument_data();
    void twoSavesAtOnceLeaveAWholeDocument();
};

void TestDocumentSaveKill::documentSurvivesAKillAtAnyMoment()
{
    const CTestPedigreeFile pedigree = SavedHerd();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("kennel.orv"));
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);
    // The save's moments in the order they come; the chunks are many, so a kill
    // lands among them as often as at a rename.
    const QByteArrayList moments{"chunk", "rename", "saved"};
    for (int kill = 0; kill < kKills; ++kill) {
        CTestChildProcess child;
        QVERIFY(child.Start(QCoreApplication::applicationFilePath(), {}, {{QString::fromLatin1(kChildVariable), path}}));
        // The first kill comes before anything was ever saved; later ones in a
        // save after at least one that finished.
        const QByteArray target = moments.at(random.bounded(moments.size()));
        const int skip = target == "chunk" ? int(random.bounded(40)) : 0;
        int seen = 0;
        int lastSaved = 0;
        bool killed = false;
        while (!killed) {
            const QByteArray line = child.ReadLine(kChildPatienceMs).trimmed();
            if (line.isEmpty())
                break;
            if (line.startsWith("saved "))
                lastSaved = line.mid(6).toInt();
            if (kill > 0 && lastSaved == 0)
                continue;
            if (line.startsWith(target) && seen++ >= skip) {
                child.Kill();
                killed = true;
            }
        }
        QVERIFY2(killed, qPrintable(QStringLiteral("kill %1 at %2: the child ended first").arg(kill).arg(target)));
        QVERIFY(child.WaitForFinished(kChildPatienceMs));
        QVERIFY(child.EndedBySignal());
        // The child ran on while its lines waited in the pipe.
        for (const QByteArray &line : child.ReadToEnd().split('\n')) {
            if (line.startsWith("saved "))
                lastSaved = line.mid(6).toInt();
        }
        if (!QFile::exists(path)) {
            // Only a kill before the very first save may find no document.
            QCOMPARE(kill, 0);
            QCOMPARE(lastSaved, 0);
            continue;
        }
        const QString name = OpenedFirstName(path, pedigree.Count());
        QVERIFY2(!name.isEmpty(), qPrintable(QStringLiteral("kill %1 at %2 left a broken file").arg(kill).arg(target)));
        const QStringList expected{QStringLiteral("save %1").arg(lastSaved),
                                   QStringLiteral("save %1").arg(lastSaved + 1)};
        QVERIFY2(expected.contains(name), qPrintable(name));
    }
}

void TestDocumentSaveKill::twoSavesAtOnceLeaveAWholeDocument_data()
{
    QTest::addColumn<int>("animals");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<bool>("checked");

    QTest::newRow("10,000 animals") << 10000 << kRaceRounds << false;
    QTest::newRow("50,000 animals") << 50000 << kRaceRounds / 5 << false;
    QTest::newRow("each expecting the file it looked at") << 10000 << kRaceRounds << true;
}

void TestDocumentSaveKill::twoSavesAtOnceLeaveAWholeDocument()
{
    QFETCH(int, animals);
    QFETCH(int, rounds);
    QFETCH(bool, checked);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("kennel.orv"));
    const QStringList tags{QStringLiteral("A"), QStringLiteral("B")};
    std::vector<std::unique_ptr<CTestChildProcess>> savers;
    for (const QString &tag : tags) {
        QHash<QString, QString> variables{{QString::fromLatin1(kRaceChildVariable), path},
                                          {QString::fromLatin1(kRaceTagVariable), tag},
                                          {QString::fromLatin1(kRaceAnimalsVariable), QString::number(animals)}};
        if (checked)
            variables.insert(QString::fromLatin1(kRaceCheckedVariable), QStringLiteral("1"));
        auto child = std::make_unique<CTestChildProcess>();
        QVERIFY(child->Start(QCoreApplication::applicationFilePath(), {}, variables));
        savers.push_back(std::move(child));
    }
    const auto finish = qScopeGuard([&savers] {
        for (const auto &child : savers) {
            child->CloseInput();
            if (!child->WaitForFinished(kChildPatienceMs))
                child->Kill();
        }
    });
    // Counted over every round rather than stopped at the first, to show how
    // often a fault strikes.
    int broken = 0;
    int noneSaved = 0;
    int lostSaves = 0;
    QStringList wrongMessages;
    for (int round = 1; round <= rounds; ++round) {
        // Both orders go out before either answer is awaited: the savers start together.
        for (const auto &child : savers)
            QVERIFY(child->Write("save " + QByteArray::number(round) + '\n'));
        QStringList saved;
        QByteArrayList looked;
        for (qsizetype i = 0; i < tags.size(); ++i) {
            const QByteArray line = savers.at(i)->ReadLine(kChildPatienceMs);
            QVERIFY2(!line.isEmpty(), "a saver did not answer");
            const QString answer = QString::fromUtf8(line.trimmed());
            if (answer.startsWith(QLatin1String("saved"))) {
                saved << QStringLiteral("%1 %2").arg(tags.at(i)).arg(round);
                looked << answer.mid(6).toLatin1();
            } else if (!MissingNamedFiles(answer, folder.path()).isEmpty()
                       || (checked && !answer.contains(QLatin1String("has been changed by another program")))) {
                wrongMessages << answer;
            }
        }
        if (saved.isEmpty())
            ++noneSaved;
        // Two saves that both found the file they expected: one threw the other away.
        if (checked && looked.size() == 2 && looked.first() == looked.last())
            ++lostSaves;
        // The document is the one saved by a saver that says it saved.
        if (!saved.contains(OpenedFirstName(path, animals)))
            ++broken;
    }
    qInfo("%d of %d rounds left a broken document, %d saved nothing, %d lost a save, %d messages were wrong",
          broken, rounds, noneSaved, lostSaves, int(wrongMessages.size()));
    QCOMPARE(broken, 0);
    QCOMPARE(noneSaved, 0);
    QCOMPARE(lostSaves, 0);
    QVERIFY2(wrongMessages.isEmpty(), qPrintable(wrongMessages.join(QLatin1Char('\n'))));
}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QString childPath = qEnvironmentVariable(kChildVariable);
    if (!childPath.isEmpty())
        return RunSavingChild(childPath);
    const QString racePath = qEnvironmentVariable(kRaceChildVariable);
    if (!racePath.isEmpty()) {
        return RunRacingChild(racePath, qEnvironmentVariable(kRaceTagVariable),
                              qEnvironmentVariableIntValue(kRaceAnimalsVariable),
                              qEnvironmentVariableIsSet(kRaceCheckedVariable));
    }
    TestDocumentSaveKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_documentsavekill.moc"
