#pragma once

#include <QScrollArea>

// The side panel scrolls rather than make the window taller than a small screen;
// it is never narrower than its controls, and keeps room for its scroll bar.
class CCmnSidePanelScrollArea : public QScrollArea
{
public:
    // Takes the panel.
    explicit CCmnSidePanelScrollArea(QWidget *panel);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSize WithScrollBar(const QSize &size) const;
};
