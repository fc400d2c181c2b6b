#include "TabelaTemas.h"

namespace {

// Colours are written as #RRGGBB and stored the platform's way (0x00BBGGRR).
constexpr qint32 H(quint32 rgb)
{
    return qint32(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

struct TTemaClassico {
    const char *Descricao;
    quint32 Titulo, Fundo, Principal, Secundario, Outros, Padrao, Fonte, FonteTitulo, Notificacao;
};

// Classic themes: a title colour, a light background and the buttons.
constexpr TTemaClassico kClassicos[13] = {
    {"Clássico Zelnar", 0x1F4E79, 0xF3F5F8, 0x2E75B6, 0xE4E9F0, 0xD6DEE8, 0xFFFFFF, 0x1E2A36, 0xFFFFFF, 0xC0392B},
    {"Rosa", 0xA23B72, 0xFBF1F6, 0xC2508A, 0xF3DEE9, 0xEBCFDE, 0xFFFFFF, 0x3A1F2C, 0xFFFFFF, 0xC0392B},
    {"Azeite", 0x5B6B2F, 0xF6F7EF, 0x7A8C3D, 0xE8ECD7, 0xDCE2C4, 0xFFFFFF, 0x2C3318, 0xFFFFFF, 0xC0392B},
    {"Cinza", 0x4A4F55, 0xF2F2F2, 0x6B7178, 0xE1E2E4, 0xD3D5D8, 0xFFFFFF, 0x222428, 0xFFFFFF, 0xC0392B},
    {"Verde", 0x1E7A46, 0xF0F8F3, 0x27A05C, 0xDCEFE3, 0xCBE6D5, 0xFFFFFF, 0x163A25, 0xFFFFFF, 0xC0392B},
    {"Azul Escuro", 0x14213D, 0xF1F3F7, 0x23395D, 0xDDE2EC, 0xCCD3E1, 0xFFFFFF, 0x101828, 0xFFFFFF, 0xC0392B},
    {"Rosa Claro", 0xD98BAA, 0xFDF6F9, 0xE3A3BD, 0xF7E6ED, 0xF1D8E2, 0xFFFFFF, 0x4A2B37, 0xFFFFFF, 0xC0392B},
    {"Lílás", 0x6C4F9E, 0xF6F3FB, 0x8A6BC0, 0xE7E0F3, 0xDAD0EC, 0xFFFFFF, 0x2B2040, 0xFFFFFF, 0xC0392B},
    {"Cinza Claro", 0x8A9199, 0xF8F8F9, 0xA3AAB1, 0xEBEDEF, 0xE0E3E6, 0xFFFFFF, 0x2E3236, 0xFFFFFF, 0xC0392B},
    {"Bege", 0x8C6D46, 0xFAF6EF, 0xA88B63, 0xEFE6D6, 0xE6D9C2, 0xFFFFFF, 0x3A2E1E, 0xFFFFFF, 0xC0392B},
    {"Amarelo Claro", 0xC9A227, 0xFFFCEE, 0xDDB93A, 0xF8F0CF, 0xF2E7BA, 0xFFFFFF, 0x3D3310, 0x1E1A08, 0xC0392B},
    {"Laranja", 0xD35400, 0xFEF5EE, 0xE67E22, 0xF9E3D1, 0xF4D4B9, 0xFFFFFF, 0x3F1F05, 0xFFFFFF, 0x2980B9},
    {"Clássico Farmacia", 0x00796B, 0xF0F7F6, 0x009688, 0xD9EEEB, 0xC6E5E1, 0xFFFFFF, 0x0F302C, 0xFFFFFF, 0xC0392B},
};

struct TTemaDashboard {
    const char *Descricao;
    quint32 Titulo, Fundo, Card, Principal, Destaque, Fonte, FonteInvertida;
};

// Dashboard-2 themes: a dark bar, a light page with white cards, one accent.
constexpr TTemaDashboard kDashboards[13] = {
    {"Ocean Blue", 0x0B3954, 0xEEF3F7, 0xFFFFFF, 0x087E8B, 0x1CA7EC, 0x1D2B36, 0xFFFFFF},
    {"Red Velvet", 0x5C1A1B, 0xF7F0F0, 0xFFFFFF, 0xA4161A, 0xE5383B, 0x2B1A1A, 0xFFFFFF},
    {"Neo Classic", 0x22313F, 0xF2F4F6, 0xFFFFFF, 0x34495E, 0x3498DB, 0x1F2933, 0xFFFFFF},
    {"Cerise Pink", 0x6A0F49, 0xFBF0F6, 0xFFFFFF, 0xC2185B, 0xEC407A, 0x33172A, 0xFFFFFF},
    {"Sherbet Racer", 0x2D3142, 0xF7F5F2, 0xFFFFFF, 0xEF8354, 0xF4A261, 0x2D3142, 0xFFFFFF},
    {"Bioluminesce", 0x0F2027, 0xEDF6F5, 0xFFFFFF, 0x11998E, 0x38EF7D, 0x17302E, 0xFFFFFF},
    {"Champagne Dreams", 0x4B3F33, 0xFAF7F2, 0xFFFFFF, 0xB08D57, 0xD4AF37, 0x3A3026, 0xFFFFFF},
    {"Snake Eyes", 0x1B2E1B, 0xF1F6EF, 0xFFFFFF, 0x4C8C2B, 0x8BC34A, 0x1E2B1A, 0xFFFFFF},
    {"Gray Storm", 0x2F3640, 0xF0F1F3, 0xFFFFFF, 0x57606F, 0x70A1FF, 0x232A33, 0xFFFFFF},
    {"Dragon Egg", 0x3D2C5E, 0xF4F1F9, 0xFFFFFF, 0x6F4E9C, 0xF0A500, 0x2A2140, 0xFFFFFF},
    {"Chili Peppers", 0x4A0E0E, 0xFAF1EE, 0xFFFFFF, 0xD62828, 0xF77F00, 0x2E1414, 0xFFFFFF},
    {"Nightmare", 0x121212, 0xE9EAEC, 0xFFFFFF, 0x3A3A3A, 0xBB86FC, 0x1A1A1A, 0xFFFFFF},
    {"Volcano", 0x2B1B17, 0xF7F2EF, 0xFFFFFF, 0xC1440E, 0xFF6F3C, 0x2B1B17, 0xFFFFFF},
};

std::array<TCoresSistema, QuantidadeTemas> MontarTabela()
{
    std::array<TCoresSistema, QuantidadeTemas> t{};
    for (int i = 0; i < 13; ++i) {
        const TTemaClassico &c = kClassicos[i];
        TCoresSistema &e = t[i];
        e.Tipo = TSysTheme_Padrao;
        e.Descricao = QString::fromUtf8(c.Descricao);
        e.FontName = QStringLiteral("Tahoma");
        e.CorTitulo = H(c.Titulo);
        e.CorFundo = H(c.Fundo);
        e.CorBotaoPrincipal = H(c.Principal);
        e.CorBotaoSecundario = H(c.Secundario);
        e.CorBotaoOutros = H(c.Outros);
        e.CorBotaoPadrao = H(c.Padrao);
        e.CorFont = H(c.Fonte);
        e.CorFontTitulo = H(c.FonteTitulo);
        e.CorFontSecundaria = H(0x5F6B76);
        e.CorNotificacao = H(c.Notificacao);
        e.CorDestaque = H(c.Principal);
        e.ModeloNavegacao = TNav_Aba;
    }
    for (int i = 0; i < 13; ++i) {
        const TTemaDashboard &d = kDashboards[i];
        TCoresSistema &e = t[13 + i];
        e.Tipo = TSysTheme_Dashboard2;
        e.Descricao = QString::fromUtf8(d.Descricao);
        e.FontName = QStringLiteral("Tahoma");
        e.CorTitulo = H(d.Titulo);
        e.CorFundo = H(d.Fundo);
        e.CorCard = H(d.Card);
        e.CorBotaoPrincipal = H(d.Principal);
        e.CorBotaoSecundario = H(0xFFFFFF);
        e.CorBotaoOutros = H(0xE3E7EB);
        e.CorBotaoPadrao = H(d.Destaque);
        e.CorFont = H(d.Fonte);
        e.CorFontTitulo = H(d.Principal);
        e.CorFontSecundaria = H(0x6B7680);
        e.CorNotificacao = H(0xE53935);
        e.CorFonteBotaoPrincipal = H(0xFFFFFF);
        e.CorFonteBotaoSecundario = H(d.Fonte);
        e.CorFonteBotaoOutros = H(d.Fonte);
        e.CorFonteBotaoPadrao = H(0xFFFFFF);
        e.CorFonteBotaoPrincipalDesabilitado = H(0xC9D1D8);
        e.CorFonteBotaoSecundarioDesabilitado = H(0xA0A8B0);
        e.CorFonteBotaoOutrosDesabilitado = H(0xA0A8B0);
        e.CorFonteBotaoPadraoDesabilitado = H(0xE0E0E0);
        e.CorReadOnly = H(0xF4F6F8);
        e.CorFontInvertida = H(d.FonteInvertida);
        e.CorDestaque = H(d.Destaque);
        e.CorFundoEdit = H(d.Card);
        e.CorFonteTituloDesabilitado = H(0xB8C2CC);
        e.CorFontMenuPrincipal = H(0xFFFFFF);
        e.CorFontLabelDestaque = H(d.Principal);
        e.CorFocoEdit = H(0xFFF8D6);
        e.ModeloNavegacao = TNav_Aba;
    }
    return t;
}

}  // namespace

const std::array<TCoresSistema, QuantidadeTemas> &TabelaTemas()
{
    static const std::array<TCoresSistema, QuantidadeTemas> lTabela = MontarTabela();
    return lTabela;
}
