// ProfilePlotWidget: the gradient profile beside a timetable page. It draws
// what its source gives (the profiles of the table being edited) with the
// painting routine of the export. Told that the table changed, it asks the
// source again the next time the profiles are wanted (to paint them, or by
// GetProfiles), so that a burst of changes costs one asking.
//
// It takes the room it is given: it grows in both directions, down to a
// minimum at which its legends still read in full.
#pragma once

#include "editor/plot/model/GradientProfile.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace plot {

class ProfilePlotWidget : public QWidget {
public:
    using Source = std::function<std::vector<Profile>()>;

    explicit ProfilePlotWidget(QWidget* parent = nullptr);

    // The source asked for the profiles.
    void SetSource(Source source);
    // Entries were added, replaced, deleted or cleared: the source is asked
    // again and the widget repainted.
    void TableChanged();
    // Shows these profiles until the next TableChanged.
    void SetProfiles(std::vector<Profile> profiles);
    // What the widget shows now (the source asked first when a change is
    // pending).
    const std::vector<Profile>& GetProfiles() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Source m_Source;
    mutable std::vector<Profile> m_Profiles;
    mutable bool m_bStale = false;
};

} // namespace plot
