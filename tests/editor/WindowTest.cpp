// The editor's window on the screen: its size, the frame, views, pages and
// plots following it, and what a person reaches at every size.
#include "tests/editor/EditorFixture.h"

#include "editor/plot/ProfilePlotWidget.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include <cstdio>

namespace {

using editortest::EditorTest;

TEST_F(EditorTest, Probe) {
    NewMethod("Single Dimension");
    ClickTab("Gradient");
    const QRect avail = window->screen()->availableGeometry();
    std::printf("screen %d x %d  window %d x %d min %d x %d\n", avail.width(), avail.height(),
                window->width(), window->height(), window->minimumSizeHint().width(),
                window->minimumSizeHint().height());
    QWidget* page = front.Backend().WidgetFor(Page());
    QWidget* view = front.Backend().WidgetFor(window->Session().ActiveView());
    std::printf("page %d x %d  view %d x %d central %d x %d\n", page->width(), page->height(),
                view->width(), view->height(), window->centralWidget()->width(),
                window->centralWidget()->height());
    window->resize(800, 600);
    QTest::qWait(50);
    std::printf("after: window %d x %d view %d x %d central %d x %d\n", window->width(), window->height(),
                view->width(), view->height(), window->centralWidget()->width(),
                window->centralWidget()->height());
    for (QWidget* w : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        std::printf("  child %s %d,%d %dx%d vis %d\n", w->metaObject()->className(), w->x(), w->y(), w->width(), w->height(), w->isVisible());
    }
    window->showMaximized();
    QTest::qWait(50);
    std::printf("max: window %d x %d view %d x %d central %d x %d\n", window->width(), window->height(),
                view->width(), view->height(), window->centralWidget()->width(),
                window->centralWidget()->height());
    for (QWidget* w : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        std::printf("  child %s %d,%d %dx%d vis %d\n", w->metaObject()->className(), w->x(), w->y(), w->width(), w->height(), w->isVisible());
    }
}

} // namespace
