#pragma once
// Driving modal windows from a test: the steps run once the window is up, inside its loop.
#include <functional>
#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

// Runs steps on the modal window as soon as it is shown; the test's own run call blocks
// until the steps end it. Steps that stop early (a failed ASSERT) leave it open: it is then
// closed, so that the test fails instead of hanging.
inline void WhenModalShown(std::function<void(QWidget*)> steps) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    // A window that never comes must not leave the steps waiting for the next test's window.
    auto deadline = std::make_shared<QElapsedTimer>();
    deadline->start();
    QObject::connect(timer, &QTimer::timeout, [timer, deadline, steps = std::move(steps)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            if (deadline->elapsed() > 10000) {
                ADD_FAILURE() << "no modal window came up";
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        QPointer<QWidget> window(modal);
        steps(modal);
        if (window && window->isVisible() && QApplication::activeModalWidget() == window) {
            ADD_FAILURE() << "the steps left the window open";
            window->close();
        }
    });
    timer->start();
}
