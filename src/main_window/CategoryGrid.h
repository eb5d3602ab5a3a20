#pragma once

#include <QDate>
#include <QTableView>
#include <optional>

namespace odova {

class FilteringDelegate;

// The main grid "Table1": a table view whose pending edit the window can
// commit or fill in, as the editing shortcuts and Save need.
class CategoryGrid : public QTableView {
    Q_OBJECT
public:
    explicit CategoryGrid(QWidget* parent = nullptr);

    void setFilteringDelegate(FilteringDelegate* delegate);
    bool isEditing() const;
    // Sets the text of the open editor; false when no cell is being edited.
    bool setEditorText(const QString& text);
    // Ends a pending edit: the cell is validated and stored.
    void endEdit();

    // Today's date for the cell being asked for: read once per paint pass,
    // so every cell of the pass sees the same day; outside a pass, read now.
    QDate today() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FilteringDelegate* m_delegate = nullptr;
    std::optional<QDate> m_passDate;
};

} // namespace odova
