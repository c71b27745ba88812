#include "glossary/glosstables.h"
#include "core/gameerror.h"

#include <QFile>

namespace parolino {

GlossMap loadGlossMap(const QString &resource)
{
    GlossMap map;
    if (resource.isEmpty())
        return map;
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return map;
    // The build has checked the file's form: one "key TAB value" per line.
    const QByteArray data = file.readAll();
    map.reserve(data.count('\n') + 1);
    qsizetype at = 0;
    while (at < data.size()) {
        qsizetype end = data.indexOf('\n', at);
        if (end < 0)
            end = data.size();
        const qsizetype tab = data.indexOf('\t', at);
        if (tab >= at && tab < end) // an empty key is allowed
            map.insert(QString::fromUtf8(data.constData() + at, tab - at),
                       QString::fromUtf8(data.constData() + tab + 1, end - tab - 1));
        at = end + 1;
    }
    return map;
}

GlossMapPtr AbstractGlossKey::getIMGKey()
{
    throw GameError("Abstract Function Called");
}

GlossMapPtr AbstractGlossKey::getTXTKey()
{
    throw GameError("Abstract Function Called");
}

FileGlossKey::FileGlossKey(QString resource, GlossMap pictures, GlossMap extraText)
    : m_resource(std::move(resource)), m_pictures(std::move(pictures)), m_extraText(std::move(extraText))
{
}

GlossMapPtr FileGlossKey::getIMGKey()
{
    if (!IMGKey)
        IMGKey = std::make_shared<const GlossMap>(m_pictures);
    return IMGKey;
}

GlossMapPtr FileGlossKey::getTXTKey()
{
    if (!TXTKey) {
        GlossMap map = loadGlossMap(m_resource);
        map.insert(m_extraText);
        TXTKey = std::make_shared<const GlossMap>(std::move(map));
    }
    return TXTKey;
}

FrenchGlossKey::FrenchGlossKey()
    : FileGlossKey(QStringLiteral(":/content/glossary/fr.tsv"), {{QStringLiteral("chat"), QStringLiteral("chat.jpg")}})
{
}

SpanishGlossKey::SpanishGlossKey()
    : FileGlossKey(QStringLiteral(":/content/glossary/es.tsv"), {{QStringLiteral("perro"), QStringLiteral("perro.jpg")}})
{
}

RussianGlossKey::RussianGlossKey() : FileGlossKey(QStringLiteral(":/content/glossary/ru.tsv"), {}) {}

JapaneseGlossKey::JapaneseGlossKey()
    : FileGlossKey(QString(), {{QStringLiteral("chat"), QStringLiteral("chat.jpg")}},
                   {{QStringLiteral("merci"), QStringLiteral("thanks")}})
{
}

GlossMapPtr MasterImageGloss::getIMGKey()
{
    if (!IMGKey)
        IMGKey = std::make_shared<const GlossMap>();
    return IMGKey;
}

GlossMapPtr MasterImageGloss::getMetaKey()
{
    return METAKey ? METAKey : std::make_shared<const GlossMap>();
}

GlossMapPtr MasterImageGloss::getATTRIBKey()
{
    if (!ATTRIBKey)
        ATTRIBKey = std::make_shared<const GlossMap>();
    return ATTRIBKey;
}

} // namespace parolino
