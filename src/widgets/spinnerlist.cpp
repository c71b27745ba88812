#include "widgets/spinnerlist.h"
#include "app/parolinoview.h"
#include "core/gameerror.h"

namespace parolino {

int SpinnerRowModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SpinnerRowModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return row.name;
    case IdRole:
        return row.id;
    default:
        return {};
    }
}

QHash<int, QByteArray> SpinnerRowModel::roleNames() const
{
    return {{NameRole, "name"}, {IdRole, "rowId"}};
}

void SpinnerRowModel::reset(QList<Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

SpinnerList::SpinnerList(QQuickItem *parent) : QQuickItem(parent), m_model(new SpinnerRowModel(this)) {}

QVariantList SpinnerList::rows() const
{
    QVariantList list;
    list.reserve(rowList().size());
    for (const Row &row : rowList())
        list.append(QVariantMap{{QStringLiteral("name"), row.name}, {QStringLiteral("id"), row.id}});
    return list;
}

void SpinnerList::setRows(const QVariantList &rows)
{
    QList<Row> list;
    list.reserve(rows.size());
    for (const QVariant &value : rows) {
        const QVariantMap map = value.toMap();
        if (map.isEmpty())
            list.append(Row{value.toString(), value});
        else
            list.append(Row{map.value(QStringLiteral("name")).toString(), map.value(QStringLiteral("id"))});
    }
    setRowList(std::move(list));
}

void SpinnerList::offer(QList<Row> rows, int selected, QObject *receiver, std::function<void(int)> onChoice)
{
    setRowList(std::move(rows));
    setSelectedIndex(selected);
    disconnect(this, &SpinnerList::selectionChanged, receiver, nullptr);
    connect(this, &SpinnerList::selectionChanged, receiver,
            [handler = std::move(onChoice)](int index) { guard([&] { handler(index); }); });
}

void SpinnerList::setRowList(QList<Row> rows)
{
    m_model->reset(std::move(rows));
    emit rowsChanged();
    const int index = clamp(m_selectedIndex < 0 ? 0 : m_selectedIndex);
    if (index != m_selectedIndex) {
        m_selectedIndex = index;
        emit selectedIndexChanged();
    }
}

int SpinnerList::clamp(int index) const
{
    if (count() == 0)
        return -1;
    return qBound(0, index, count() - 1);
}

void SpinnerList::setSelectedIndex(int index)
{
    index = clamp(index);
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

QVariant SpinnerList::selectedId() const
{
    return m_selectedIndex < 0 ? QVariant() : rowList().at(m_selectedIndex).id;
}

QString SpinnerList::selectedName() const
{
    return m_selectedIndex < 0 ? QString() : rowList().at(m_selectedIndex).name;
}

void SpinnerList::settle(int index)
{
    // A list on a screen that is fading in or out takes no choice.
    if (!ParolinoView::acceptsInput(this) || index < 0 || index >= count() || index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
    emit selectionChanged(index);
}

} // namespace parolino
