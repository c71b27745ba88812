#pragma once

#include "glossary/plutils.h"

namespace parolino {

// A language's gloss table: builds its maps once per object.
class AbstractGlossKey
{
public:
    virtual ~AbstractGlossKey() = default;
    virtual GlossMapPtr getIMGKey();
    virtual GlossMapPtr getTXTKey();
};

// A table whose gloss map comes from a compiled-in file and whose picture map
// holds fixed entries.
class FileGlossKey : public AbstractGlossKey
{
public:
    GlossMapPtr getIMGKey() override;
    GlossMapPtr getTXTKey() override;

protected:
    FileGlossKey(QString resource, GlossMap pictures, GlossMap extraText = {});

private:
    QString m_resource;
    GlossMap m_pictures;
    GlossMap m_extraText;
    GlossMapPtr IMGKey;
    GlossMapPtr TXTKey;
};

class FrenchGlossKey : public FileGlossKey
{
public:
    FrenchGlossKey();
};

class SpanishGlossKey : public FileGlossKey
{
public:
    SpanishGlossKey();
};

class RussianGlossKey : public FileGlossKey
{
public:
    RussianGlossKey();
};

class JapaneseGlossKey : public FileGlossKey
{
public:
    JapaneseGlossKey();
};

// Picture, meta and attribution maps; all empty in this game.
class MasterImageGloss
{
public:
    GlossMapPtr getIMGKey();
    GlossMapPtr getMetaKey();
    GlossMapPtr getATTRIBKey();

    GlossMapPtr METAKey;

private:
    GlossMapPtr IMGKey;
    GlossMapPtr ATTRIBKey;
};

GlossMap loadGlossMap(const QString &resource);

} // namespace parolino
