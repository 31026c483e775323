// A desktop that records what the window asks of it: fault boxes that do not block, links that
// open nothing, and a decimal separator chosen by the test.
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include "platform/desktop.h"

struct ShownFault {
    QString title;
    QString message;
};

class FakeDesktop final : public tambrit::window::Desktop {
  public:
    QList<ShownFault> faults;
    QList<QUrl> opened;
    QString separator = QStringLiteral(",");

    void ShowFault(QWidget*, const QString& title, const QString& message) override {
        faults.append({title, message});
    }
    QString DecimalSeparator() override { return separator; }
    void OpenUrl(const QUrl& url) override { opened.append(url); }
};
