#pragma once

#include <QObject>
#include <functional>

class QAbstractItemView;
class QWidget;

namespace odova {

// Passes every character typed into a grid through the window's key filter,
// whether the grid is moving between cells or editing one. The filter gets
// the character's code and whether a cell is being edited, and returns the
// code to pass on: the same, another one, or 0 to swallow the key. Keys
// without a character (arrows, function keys) are not filtered.
class GridKeyFilter : public QObject {
    Q_OBJECT
public:
    using Filter = std::function<int(int keyCode, bool editing)>;

    GridKeyFilter(QAbstractItemView* view, Filter filter);

    // The grid's delegate calls this for every editor it creates.
    void watchEditor(QWidget* editor);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView* m_view;
    Filter m_filter;
    const QEvent* m_alreadyFiltered = nullptr;
};

} // namespace odova
