#pragma once

#include <QAbstractListModel>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariant>
#include <functional>

namespace parolino {

// The rows of a spinner list, as a model for its QML view.
class SpinnerRowModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { NameRole = Qt::UserRole + 1, IdRole };

    struct Row {
        QString name;
        QVariant id;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<Row> &rows() const { return m_rows; }
    void reset(QList<Row> rows);

private:
    QList<Row> m_rows;
};

// A list of rows {name, id} that the player spins and settles on one row.
// Code sets `selectedIndex` without a report; `selectionChanged` tells only
// of the player's choices.
class SpinnerList : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Rows as a list of maps {name, id}.
    Q_PROPERTY(QVariantList rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(parolino::SpinnerRowModel *model READ model CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)

public:
    using Row = SpinnerRowModel::Row;

    explicit SpinnerList(QQuickItem *parent = nullptr);

    QVariantList rows() const;
    void setRows(const QVariantList &rows);
    void setRowList(QList<Row> rows);
    const QList<Row> &rowList() const { return m_model->rows(); }
    SpinnerRowModel *model() const { return m_model; }
    int count() const { return int(m_model->rows().size()); }

    // -1 while there are no rows. Setting it reports no selection change.
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    QVariant selectedId() const;
    QString selectedName() const;

    // The player has brought the list to rest on a row.
    Q_INVOKABLE void settle(int index);

    // What every chooser does: shows `rows` resting on `selected` (no
    // report), and sends the player's later choices to `onChoice`, run under
    // guard(). A receiver's earlier handler is replaced.
    void offer(QList<Row> rows, int selected, QObject *receiver, std::function<void(int)> onChoice);

signals:
    void rowsChanged();
    // Any change of the selected row, from code or from the player.
    void selectedIndexChanged();
    // The player chose another row.
    void selectionChanged(int index);

private:
    int clamp(int index) const;

    SpinnerRowModel *m_model;
    int m_selectedIndex = -1;
};

} // namespace parolino
