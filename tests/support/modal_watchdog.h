// Makes a test that leaves a modal dialog or a popup open fail instead of hanging in the dialog's
// own event loop: once the limit has passed, every open modal window and popup is closed and its
// name remembered, and Disarm() hands the names to the test's cleanup.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <chrono>

class ModalWatchdog {
  public:
    explicit ModalWatchdog(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        timer_.setInterval(limit);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Bite(); });
    }

    void Arm() {
        strays_.clear();
        timer_.start();
    }

    // The windows that had to be closed since Arm().
    QStringList Disarm() {
        timer_.stop();
        return strays_;
    }

  private:
    void Bite() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible()) continue;
            if (!window->isModal() && window->windowType() != Qt::Popup) continue;
            strays_ << QStringLiteral("%1 \"%2\"").arg(window->objectName(), window->windowTitle());
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->reject();
            else
                window->close();
        }
    }

    QTimer timer_;
    QStringList strays_;
};
