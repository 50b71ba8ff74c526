/*
 * Decodes one dictionary-coded text from a run of bytes and expands it into the text of its
 * tokens. Parse reads a header byte whose top three bits pick either a literal, or the width of
 * the token numbers and whether a blank count follows each token but the last; the low five bits
 * give the number of tokens. Expand then looks each token up in the field's store and joins the
 * texts with the blanks, failing on the first token the store cannot resolve.
 */
#include "biolegacypackedtext.h"

#include "biolegacydataimport_tokenstore.h"

namespace {

struct SymbolForm
{
    int width;
    bool spacing;
};

// Header 0xA0 is taken by Parse as a literal before this is reached; 0xC0 and 0xE0 fall to the
// default of 8-bit tokens with blanks.
SymbolForm FormOf(quint8 header)
{
    switch (header & 0xE0) {
    case 0x00:
        return {8, false};
    case 0x20:
        return {8, true};
    case 0x40:
        return {16, false};
    case 0x60:
        return {16, true};
    case 0x80:
        return {12, false};
    default:
        return {8, true};
    }
}

} // namespace

qint64 CBioLegacyPackedText::Parse(const uchar *bytes, qint64 left)
{
    m_Literal = false;
    m_LiteralText.clear();
    m_Symbols.clear();
    m_Blanks.clear();
    if (left < 1)
        return 0;
    const quint8 header = bytes[0];
    if ((header & 0xE0) == 0xA0) {
        if (left < 3)
            return 0;
        // The literal's length is little-endian: bytes 0x05 0x00 give 5, and the whole value then
        // takes 3 + 5 = 8 bytes.
        const qint64 length = bytes[1] | (bytes[2] << 8);
        if (length >= 0x7FFF || 3 + length > left)
            return 0;
        m_Literal = true;
        m_LiteralText = QByteArray(reinterpret_cast<const char *>(bytes + 3), length);
        return 3 + length;
    }
    const int count = header & 0x1F;
    const SymbolForm form = FormOf(header);
    // Header 0x23 gives three 8-bit tokens with two blank bytes: payload 3 + 2 = 5. Header 0x83
    // gives three 12-bit tokens with no blanks: (36 + 7) / 8 = 5 bytes.
    const qint64 payload = (count * form.width + 7) / 8 + (form.spacing && count > 0 ? count - 1 : 0);
    if (1 + payload > left)
        return 0;
    const uchar *p = bytes + 1;
    if (form.width == 12) {
        for (int i = 0; i < count; i += 2) {
            if (i + 1 < count) {
                // Two 12-bit tokens share three bytes: bytes 0x12 0x34 0x56 give first 0x341 and
                // then 0x256.
                m_Symbols.append(quint32(p[1] << 4) | quint32(p[0] >> 4));
                m_Symbols.append(quint32((p[0] & 0x0F) << 8) | p[2]);
                p += 3;
            } else {
                // An odd last symbol sits in the low 12 bits of its two bytes.
                m_Symbols.append(quint32((p[0] & 0x0F) << 8) | p[1]);
                p += 2;
            }
        }
    } else {
        for (int i = 0; i < count; ++i) {
            m_Symbols.append(form.width == 16 ? quint32(p[0] | (p[1] << 8)) : quint32(p[0]));
            p += form.width / 8;
            if (form.spacing && i + 1 < count)
                m_Blanks.append(*p++);
        }
    }
    // Without blank bytes, every pair of neighbouring tokens is separated by one blank: three
    // tokens give blanks {1, 1}.
    if (!form.spacing)
        m_Blanks = QList<int>(qMax(count - 1, 0), 1);
    return 1 + payload;
}

bool CBioLegacyPackedText::Expand(QByteArray &text, const CBioLegacyDataImport_TokenStore &store) const
{
    text.clear();
    if (m_Literal) {
        text = m_LiteralText;
        return true;
    }
    QByteArray token;
    for (qsizetype i = 0; i < m_Symbols.size(); ++i) {
        if (!store.Lookup(m_Symbols.at(i), token))
            return false;
        text += token;
        // Blanks follow every token but the last, so no trailing blank is added.
        if (i < m_Blanks.size())
            text += QByteArray(m_Blanks.at(i), ' ');
    }
    return true;
}
