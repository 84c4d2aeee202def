// The window's central area, holding the host frame's widget. The frame is
// a window of the window system, placed by layout units; the holder hands
// each change of its size to the editor, which moves the frame (and so its
// views, pages and plots) to fill it.
#pragma once

#include <QWidget>

#include <functional>

namespace editor {

class FrameHolder final : public QWidget {
public:
    explicit FrameHolder(QWidget* parent = nullptr);

    void SetResized(std::function<void(QSize)> resized) { m_resized = std::move(resized); }
    // The size the window would like for its frame: the frame's start size.
    void SetPreferredSize(QSize size);
    QSize sizeHint() const override { return m_preferred; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::function<void(QSize)> m_resized;
    QSize m_preferred;
};

} // namespace editor
