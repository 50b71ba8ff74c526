/*
 * Holds a theme's elements either as read objects or as the raw bytes they were stored in, and
 * reads each one lazily on first use. Read only collects named byte blocks. GetElt and
 * GetEltForWrite read a block by cloning the default theme's element of that name and reading the
 * bytes into the clone. Bytes that fail to read are kept and written back unchanged, with the
 * default element standing in for them. Write emits both kinds in name order.
 */
#include "cmntheme.h"

#include "cmndatastream.h"
#include "cmnthemeelt.h"

#include <QDataStream>
#include <QIODevice>
#include <QLoggingCategory>

#include <memory>

namespace {

constexpr quint8 kThemeTag = 34;
constexpr quint8 kThemeVersion = 0;
constexpr quint8 kEntry = 1;
constexpr quint8 kEnd = 0;

Q_LOGGING_CATEGORY(lcTheme, "orvanta.theme")

QByteArray ElementBytes(const CCmnThemeElt &element)
{
    // Prepared the same way as the stream in ReadElement, so bytes written here read back there.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    CmnPrepareDataStream(out);
    element.Write(out);
    return bytes;
}

} // namespace

CCmnTheme::CCmnTheme(const CCmnTheme &other)
{
    Assign(other);
}

CCmnTheme &CCmnTheme::operator=(const CCmnTheme &other)
{
    Assign(other);
    return *this;
}

void CCmnTheme::Assign(const CCmnTheme &other)
{
    // Without this check, clearing m_Elements would lose the elements before they are copied.
    if (&other == this)
        return;
    m_Elements.clear();
    for (auto it = other.m_Elements.cbegin(); it != other.m_Elements.cend(); ++it)
        m_Elements.insert(it.key(), QSharedPointer<CCmnThemeElt>(it.value()->Clone()));
    m_Stored = other.m_Stored;
    m_Unreadable = other.m_Unreadable;
}

const CCmnThemeElt *CCmnTheme::Materialised(const QString &name) const
{
    return m_Elements.value(name).data();
}

CCmnThemeElt *CCmnTheme::ReadElement(const CCmnThemeElt &prototype, const QByteArray &bytes)
{
    // Cloning the prototype gives an element of the right kind to read into, and the unique_ptr
    // deletes it if the read fails. The caller owns what is returned.
    std::unique_ptr<CCmnThemeElt> element(prototype.Clone());
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    if (!element->Read(in))
        return nullptr;
    return element.release();
}

bool CCmnTheme::MaterialiseElt(const QString &name, const CCmnTheme &defaultTheme)
{
    const CCmnThemeElt *prototype = defaultTheme.Materialised(name);
    // Checking m_Unreadable keeps a bad block from being read and warned about again on every
    // lookup.
    if (!prototype || !m_Stored.contains(name) || m_Unreadable.contains(name))
        return false;
    CCmnThemeElt *element = ReadElement(*prototype, m_Stored.value(name));
    if (!element) {
        // The bytes stay stored and go back into the next save unchanged; until
        // then the default theme's element stands in for them.
        m_Unreadable.insert(name);
        qCWarning(lcTheme, "Theme element \"%s\" could not be read; its stored form is kept",
                  qPrintable(name));
        return false;
    }
    // The bytes are dropped once read, so Write writes the element and not the old bytes.
    m_Stored.remove(name);
    m_Elements.insert(name, QSharedPointer<CCmnThemeElt>(element));
    return true;
}

const CCmnThemeElt *CCmnTheme::GetElt(const QString &name, const CCmnTheme &defaultTheme)
{
    // The theme's own element comes first, then its stored bytes read now, then the default
    // theme's element, which can also be null.
    if (const CCmnThemeElt *own = Materialised(name))
        return own;
    if (MaterialiseElt(name, defaultTheme))
        return Materialised(name);
    return defaultTheme.Materialised(name);
}

CCmnThemeElt *CCmnTheme::GetEltForWrite(const QString &name, const CCmnTheme &defaultTheme)
{
    if (!Materialised(name))
        MaterialiseElt(name, defaultTheme);
    if (CCmnThemeElt *own = m_Elements.value(name).data())
        return own;
    // With no element of its own, the theme takes a clone of the default element, so edits never
    // reach the default theme.
    const CCmnThemeElt *prototype = defaultTheme.Materialised(name);
    if (!prototype)
        return nullptr;
    // An edit replaces bytes that could not be read: the user's change must win
    // over them in the next save.
    m_Stored.remove(name);
    CCmnThemeElt *clone = prototype->Clone();
    m_Elements.insert(name, QSharedPointer<CCmnThemeElt>(clone));
    return clone;
}

void CCmnTheme::AddElt(CCmnThemeElt *element)
{
    // Stored under the element's own name, replacing any element of that name; a null element is
    // ignored.
    if (element)
        m_Elements.insert(element->Name(), QSharedPointer<CCmnThemeElt>(element));
}

bool CCmnTheme::IsEqual(const CCmnTheme &other) const
{
    // The element of one theme is the prototype for the other's stored bytes.
    const auto sameAs = [](const CCmnThemeElt &element, const QByteArray &bytes) {
        const std::unique_ptr<CCmnThemeElt> read(ReadElement(element, bytes));
        return read && element.IsEqual(*read);
    };
    QSet<QString> names;
    for (const CCmnTheme *theme : {this, &other}) {
        for (auto it = theme->m_Elements.cbegin(); it != theme->m_Elements.cend(); ++it)
            names.insert(it.key());
        for (auto it = theme->m_Stored.cbegin(); it != theme->m_Stored.cend(); ++it)
            names.insert(it.key());
    }
    for (const QString &name : std::as_const(names)) {
        const CCmnThemeElt *mine = Materialised(name);
        const CCmnThemeElt *theirs = other.Materialised(name);
        // Both read: compared directly. One read: the other theme's bytes are read with that
        // element as prototype and then compared. Neither read: the bytes must match exactly. A
        // name only one theme has makes them unequal.
        if (mine && theirs) {
            if (!mine->IsEqual(*theirs))
                return false;
        } else if (mine) {
            if (!other.m_Stored.contains(name) || !sameAs(*mine, other.m_Stored.value(name)))
                return false;
        } else if (theirs) {
            if (!m_Stored.contains(name) || !sameAs(*theirs, m_Stored.value(name)))
                return false;
        } else if (!other.m_Stored.contains(name) || !m_Stored.contains(name)
                   || m_Stored.value(name) != other.m_Stored.value(name)) {
            return false;
        }
    }
    return true;
}

void CCmnTheme::Write(QDataStream &out) const
{
    out << kThemeTag << kThemeVersion;
    // One order whatever the hashes hold, so equal themes give equal bytes.
    QStringList names = m_Elements.keys() + m_Stored.keys();
    names.sort();
    for (const QString &name : std::as_const(names)) {
        const CCmnThemeElt *element = Materialised(name);
        // Each element goes out as a byte array, the same form Read keeps, so a reader can store
        // it without knowing its kind.
        out << kEntry << name << (element ? ElementBytes(*element) : m_Stored.value(name));
    }
    out << kEnd;
}

bool CCmnTheme::Read(QDataStream &in)
{
    quint8 tag = 0;
    quint8 version = 0;
    in >> tag;
    if (in.status() != QDataStream::Ok || tag != kThemeTag)
        return false;
    in >> version;
    if (in.status() != QDataStream::Ok || version != kThemeVersion)
        return false;
    // Cleared only after the tag and version match, so a wrong block leaves the theme as it was.
    m_Elements.clear();
    m_Stored.clear();
    m_Unreadable.clear();
    for (;;) {
        quint8 marker = kEnd;
        in >> marker;
        // A stream that ends before the end marker fails the status, so Read returns false and
        // keeps the entries read so far.
        if (in.status() != QDataStream::Ok || marker == kEnd)
            break;
        QString name;
        QByteArray bytes;
        CmnReadString(in, name);
        CmnReadByteArray(in, bytes);
        if (in.status() != QDataStream::Ok)
            break;
        m_Stored.insert(name, bytes);
    }
    return in.status() == QDataStream::Ok;
}

QDataStream &operator<<(QDataStream &out, const CCmnTheme &theme)
{
    theme.Write(out);
    return out;
}

QDataStream &operator>>(QDataStream &in, CCmnTheme &theme)
{
    // A wrong tag or version leaves the status Ok, so it is marked corrupt here for callers that
    // check only the stream.
    if (!theme.Read(in) && in.status() == QDataStream::Ok)
        in.setStatus(QDataStream::ReadCorruptData);
    return in;
}
