/*
 * Turns a compact constant table of themes into the full colour records the rest of the program
 * reads. MontarTabela copies the eleven stored colours of each row and, for dashboard 2 themes
 * only, works out the further colours with the small helpers above it: text that contrasts with
 * its background, lightened disabled texts and a darkened read-only field. The helpers work on
 * 0x00BBGGRR values and treat a negative number as a system colour whose real components are
 * unknown. TabelaTemas builds the result once, on the first call, and then hands out the same
 * constant array.
 */
#include "TabelaTemas.h"
#include "enums/TNavegacao.h"
#include "enums/TSysTheme.h"

namespace {

// The eleven colours each theme stores, in the stored form (0x00BBGGRR;
// 0xFF00000F is the system button face).
struct TTema {
    const char *Descricao;
    int Tipo;
    // Rows are filled by position and these fields share one type, so two swapped columns would
    // still compile and only show as wrong colours.
    quint32 Titulo, Fundo, Principal, Secundario, Outros, Padrao, Fonte, FonteTitulo, FonteSecundaria, Notificacao,
        Destaque;
};

// The position of a row is its theme's index, so a row inserted in the middle renumbers every
// theme after it. Fewer rows than QuantidadeTemas also compile: the rest would be zeros with a
// null Descricao.
constexpr TTema kTemas[QuantidadeTemas] = {
    {"Clássico Zelnar", 0, 0xDF9C74, 0xFADECE, 0xFFE7D2, 0xBBD1FF, 0xB9B9FF, 0xFF00000F, 0x000000, 0xFFFFFF, 0x000000, 0x795324, 0x8C4300},
    {"Rosa", 0, 0x70609F, 0xB9B3CC, 0xF9B9F8, 0xE0C1FF, 0xA8A8FF, 0xFF00000F, 0x000000, 0xFFFFFF, 0x000000, 0x383050, 0x990D96},
    {"Azeite", 0, 0x487565, 0x72B5D1, 0xE2F5FA, 0xB0CEBC, 0xE0F2D7, 0xFF00000F, 0x000000, 0xFFFFFF, 0x000000, 0x20332D, 0x104E5C},
    {"Cinza", 0, 0x797979, 0xC0C0C0, 0xDAB021, 0x74BABA, 0xAEAEFF, 0xFF00000F, 0x000000, 0xFFFFFF, 0x000000, 0x333333, 0x6F6F6F},
    {"Verde", 0, 0xDF9C74, 0xBFDCBE, 0xFFE7D2, 0xBBD1FF, 0x8E8EFD, 0xFF00000F, 0x000000, 0xFFFFFF, 0x000000, 0x984F23, 0x3C6D3A},
    {"Azul Escuro", 0, 0xCF6B30, 0xFFA692, 0xFFE7D2, 0xBBD1FF, 0xB9B9FF, 0xFF00000F, 0x000000, 0xFFFFFF, 0x000000, 0x5F3216, 0x5F3216},
    {"Rosa Claro", 0, 0xCF6B30, 0xDBDEEC, 0xFFE7D2, 0xBBD1FF, 0xB9B9FF, 0xFF00000F, 0x000000, 0xFFFFFF, 0x000000, 0x663517, 0x7979FF},
    {"Lílás", 0, 0xC7730C, 0xFFBFBF, 0xF5BBF7, 0xFFEFBD, 0xB9B9FF, 0xFF00000F, 0x000000, 0xFFFFFF, 0x000000, 0x8A5009, 0xE445E9},
    {"Cinza Claro", 0, 0xC7730C, 0xD3D3D3, 0xF5BBF7, 0xDDF9FF, 0xCBBFFF, 0xFF00000F, 0x000000, 0xFFFFFF, 0x000000, 0x764407, 0x919191},
    {"Bege", 0, 0xDF9C74, 0xD3E0E4, 0xFFE7D2, 0xBBD1FF, 0x8E8EFD, 0xFF00000F, 0x000000, 0xFFFFFF, 0x000000, 0xC5662E, 0x7CA4AF},
    {"Amarelo Claro", 0, 0xDF9C74, 0xC0ECFE, 0xFFE7D2, 0xBBD1FF, 0x8E8EFD, 0xFF00000F, 0x000000, 0xFFFFFF, 0x000000, 0xA45526, 0x038DC9},
    {"Laranja", 0, 0x557AFB, 0x5EAEFF, 0x8FEAF1, 0xBBD1FF, 0x4DE0FF, 0xFF00000F, 0x000000, 0xFFFFFF, 0x000000, 0x053DFA, 0x3C67FB},
    {"Clássico Farmacia", 0, 0xAA8045, 0xDBC5A6, 0xCFB189, 0xD2E9FF, 0xCCCCFF, 0xFF00000F, 0x000000, 0xFFFFFF, 0xECE6D5, 0x2F0000, 0x97713E},
    {"Ocean Blue", 3, 0x9D692E, 0xFDF9F4, 0xE0BF96, 0xF5EADD, 0x9D692E, 0xF5EADD, 0x363636, 0x9D693E, 0xFFFFFF, 0x9D692E, 0x149BF0},
    {"Red Velvet", 3, 0x2F2F9D, 0xF8F8FF, 0xA3A5E4, 0xDDDEF4, 0x2F2F9D, 0xDDDEF4, 0x363636, 0x2F2F8D, 0xFFFFFF, 0x2F2F9D, 0xFFFFFF},
    {"Neo Classic", 3, 0xDF9C74, 0xFADECE, 0xFFF5EC, 0xBBD1FF, 0xB9B9FF, 0xFF00000F, 0x363636, 0x363637, 0xFFFFFF, 0x795324, 0xB9B9FF},
    {"Cerise Pink", 3, 0x6A00D5, 0xF3E8FF, 0xFFFFFF, 0xE8D2FF, 0xCD9BFF, 0xE1C4FF, 0x363636, 0xC993FF, 0xFFFFFF, 0x6A00D5, 0xFFFFFF},
    {"Sherbet Racer", 3, 0xC7C5F8, 0xEFEEFF, 0xB5D1FB, 0xC8F7FD, 0xC3E9DB, 0xFF00000F, 0x363636, 0x76934C, 0xFFFFFF, 0x6D9FE8, 0x8079D8},
    {"Bioluminesce", 3, 0x53370B, 0xF7F1DD, 0x9C650D, 0xD4B53B, 0x503606, 0xDCCA78, 0x363636, 0x53371B, 0xFFFFFF, 0x53370B, 0xFFFFFF},
    {"Champagne Dreams", 3, 0x565E93, 0xEBF6FF, 0x736DBF, 0x9DABDC, 0x565E93, 0x9EB9F2, 0x363636, 0x565E94, 0xFFFFFF, 0x565E93, 0xFFFFFF},
    {"Snake Eyes", 3, 0x1E4A36, 0xDBF7F0, 0x3E7564, 0x20B798, 0x2A6347, 0x1E4936, 0x363636, 0x1D4835, 0xFFFFFF, 0x1F4C37, 0xFFFFFF},
    {"Gray Storm", 3, 0x303030, 0xF8F8F8, 0x303030, 0xE0E0E0, 0x787878, 0xFFFFFF, 0x363636, 0x202020, 0xFFFFFF, 0x303030, 0xFFFFFF},
    {"Dragon Egg", 3, 0x923162, 0xF9F2F4, 0xCAB74C, 0xD8B5C1, 0xDCCF89, 0xC992A4, 0x363636, 0xAE991D, 0xFFFFFF, 0x923162, 0xFFFFFF},
    {"Chili Peppers", 3, 0x5F46F5, 0xF2F1FB, 0x8B7AF5, 0x9382F6, 0x5F46F5, 0xC8C0F7, 0x363636, 0x5F46F6, 0xFFFFFF, 0x5F46F5, 0xFFFFFF},
    {"Nightmare", 3, 0x65310E, 0xF5E9E0, 0xCBB7A9, 0xCFA78A, 0x895834, 0xB17244, 0x363636, 0xA06A34, 0xFFFFFF, 0x65310E, 0xFFFFFF},
    {"Volcano", 3, 0x0471EC, 0xEBF2FC, 0x0B73FF, 0x438FFF, 0x0471EC, 0x73AFFF, 0x363636, 0x0471EC, 0xFFFFFF, 0x0471EC, 0xFFFFFF},};

constexpr qint32 kBranco = 0xFFFFFF;

// A colour's own brightness (0 to 255), so text on it can be chosen to be read.
int Brilho(qint32 pCor)
{
    // A system colour such as 0xFF00000F has its top bit set and is negative as qint32. It counts
    // as fully bright, so TextoSobre puts the dark text on it.
    if (pCor < 0)
        return 255;
    const int r = pCor & 0xFF, g = (pCor >> 8) & 0xFF, b = (pCor >> 16) & 0xFF;
    // The weights add up to 1000, which keeps the result within 0 to 255. For 0x9D692E, red is 46,
    // green 105 and blue 157: 93287 / 1000 gives 93.
    return (r * 299 + g * 587 + b * 114) / 1000;
}

// Brightness 149 still gets white text, 150 gets pEscuro. In "Ocean Blue" the Outros button (93)
// gets white, while the Principal button 0xE0BF96 (182) gets the theme's font colour.
qint32 TextoSobre(qint32 pFundo, qint32 pEscuro)
{
    return Brilho(pFundo) < 150 ? kBranco : pEscuro;
}

// The same colour mixed with white by pParte percent, for disabled texts.
qint32 Clarear(qint32 pCor, int pParte)
{
    // There are no components to mix in a system colour, so a fixed grey stands in.
    if (pCor < 0)
        return 0xA0A0A0;
    const auto lCanal = [&](int s) {
        const int c = (pCor >> s) & 0xFF;
        // Moves the channel pParte percent of the way to 255, rounded down by the integer
        // division. For 0x363636 and 55, 54 + 201 * 55 / 100 gives 164, so the result is 0xA4A4A4.
        return (c + (255 - c) * pParte / 100) << s;
    };
    return lCanal(0) | lCanal(8) | lCanal(16);
}

// The same colour darkened by pParte percent: read-only fields on the page colour.
qint32 Escurecer(qint32 pCor, int pParte)
{
    // Only the three colour bytes are used, so pCor must be a plain colour, as Fundo is in every
    // row of Tipo 3. With 6 percent 0xFDF9F4 becomes 0xEEEBE6: its red, for one, goes from 244 to
    // 244 - 14 = 230.
    const auto lCanal = [&](int s) {
        const int c = (pCor >> s) & 0xFF;
        return (c - c * pParte / 100) << s;
    };
    return lCanal(0) | lCanal(8) | lCanal(16);
}

std::array<TCoresSistema, QuantidadeTemas> MontarTabela()
{
    std::array<TCoresSistema, QuantidadeTemas> t{};
    for (int i = 0; i < QuantidadeTemas; ++i) {
        const TTema &k = kTemas[i];
        TCoresSistema &e = t[i];
        e.Tipo = TSysTheme(k.Tipo);
        // The names hold accented letters, so they are decoded as UTF-8.
        e.Descricao = QString::fromUtf8(k.Descricao);
        e.FontName = QStringLiteral("Tahoma");
        e.ModeloNavegacao = TNav_Aba;
        // The change to a signed type is what makes a system colour negative, the mark Brilho and
        // Clarear test for.
        e.CorTitulo = qint32(k.Titulo);
        e.CorFundo = qint32(k.Fundo);
        e.CorBotaoPrincipal = qint32(k.Principal);
        e.CorBotaoSecundario = qint32(k.Secundario);
        e.CorBotaoOutros = qint32(k.Outros);
        e.CorBotaoPadrao = qint32(k.Padrao);
        e.CorFont = qint32(k.Fonte);
        e.CorFontTitulo = qint32(k.FonteTitulo);
        e.CorFontSecundaria = qint32(k.FonteSecundaria);
        e.CorNotificacao = qint32(k.Notificacao);
        e.CorDestaque = qint32(k.Destaque);
        // Other themes stop here; the fields set below keep the values the empty array gave them.
        if (e.Tipo != TSysTheme_Dashboard2)
            continue;
        // What the dashboard screens draw beyond the stored colours: white cards,
        // readable button texts, lighter disabled ones.
        e.CorCard = kBranco;
        e.CorFundoEdit = kBranco;
        e.CorReadOnly = Escurecer(e.CorFundo, 6);
        // The button texts depend on the button colours and CorFont copied above, and the disabled
        // texts below depend on these in turn, so the order matters.
        e.CorFonteBotaoPrincipal = TextoSobre(e.CorBotaoPrincipal, e.CorFont);
        e.CorFonteBotaoSecundario = TextoSobre(e.CorBotaoSecundario, e.CorFont);
        e.CorFonteBotaoOutros = TextoSobre(e.CorBotaoOutros, e.CorFont);
        e.CorFonteBotaoPadrao = TextoSobre(e.CorBotaoPadrao, e.CorFont);
        // White text cannot be lightened further, so a button with white text takes its own
        // colour, lightened, for the disabled text; the others lighten the font colour.
        e.CorFonteBotaoPrincipalDesabilitado = Clarear(e.CorFonteBotaoPrincipal == kBranco ? e.CorBotaoPrincipal : e.CorFont, 55);
        e.CorFonteBotaoSecundarioDesabilitado = Clarear(e.CorFont, 55);
        // In "Ocean Blue" this button has white text, so its colour 0x9D692E is lightened by 55
        // percent to 0xD2BBA0.
        e.CorFonteBotaoOutrosDesabilitado = Clarear(e.CorFonteBotaoOutros == kBranco ? e.CorBotaoOutros : e.CorFont, 55);
        e.CorFonteBotaoPadraoDesabilitado = Clarear(e.CorFont, 55);
        e.CorFontInvertida = kBranco;
        e.CorFonteTituloDesabilitado = Clarear(e.CorTitulo, 60);
        e.CorFontMenuPrincipal = TextoSobre(e.CorTitulo, e.CorFont);
        e.CorFontLabelDestaque = e.CorTitulo;
        e.CorFocoEdit = 0xD6F8FF;
    }
    return t;
}

}  // namespace

const std::array<TCoresSistema, QuantidadeTemas> &TabelaTemas()
{
    // A local static is initialised once, even with several threads calling, and the reference
    // stays valid until the program ends.
    static const std::array<TCoresSistema, QuantidadeTemas> lTabela = MontarTabela();
    return lTabela;
}
