#pragma once
// Driving modal windows from a test: the steps run once the window is up, inside its loop.
#include <functional>

#include <QApplication>
#include <QTimer>
#include <QWidget>

// Runs steps on the modal window as soon as it is shown; the test's own run call blocks
// until the steps (or the window) end it.
inline void WhenModalShown(std::function<void(QWidget*)> steps) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, steps = std::move(steps)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        steps(modal);
    });
    timer->start();
}
