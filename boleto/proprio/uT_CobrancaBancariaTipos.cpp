/*
 * Holds the constant tables of banks and title species and the display texts of the billing
 * enumerations, and answers lookups on them. Banks are found by scanning for their code or
 * enumerator, while species and texts are reached by ordinal, so their order must follow the
 * enumerators. An unknown bank gives an empty text, a null row or TBanc_Nenhum; an unknown species
 * falls back to the last row. The digit limit leaves refusals to the file-interface factory, which
 * in turn calls getBancoByCodigo and getNomeBanco here; neither calls it back.
 */
#include "boleto/proprio/uT_CobrancaBancariaTipos.h"

#include "boleto/proprio/uT_InterfaceCobBancFactory.h"

namespace {

// Bit values that can be joined: k240 is 1, k400 is 2, and the Itaú row, which takes both, holds
// 3.
constexpr TCobBanc_Layouts k240 = LayoutBit(CobBancLA_CNAB240);
constexpr TCobBanc_Layouts k400 = LayoutBit(CobBancLA_CNAB400);

// Codigo is text with its leading zeros, the form getBancoByCodigo compares. 008, 033 and 353 are
// separate banks under one name, so a name does not identify a row.
constexpr TBancoBoletoInfo kBancos[] = {
    {TBanc_BB, "Banco do Brasil S.A.", "001", k240, true},
    {TBanc_SantanderMeridional, "Banco Santander (Brasil) S.A.", "008", k240, false},
    {TBanc_SantanderBanespa, "Banco Santander (Brasil) S.A.", "033", k240, true},
    {TBanc_Inter, "Banco Inter S.A.", "077", k400, true},
    {TBanc_Caixa, "Caixa Econômica Federal", "104", k240, false},
    {TBanc_BTGPactual, "Banco BTG Pactual S.A.", "208", k240, false},
    {TBanc_Bradesco, "Banco Bradesco S.A.", "237", k400, false},
    {TBanc_Itau, "Itaú Unibanco S.A.", "341", k240 | k400, false},
    {TBanc_Santander, "Banco Santander (Brasil) S.A.", "353", k240, false},
    {TBanc_HSBC, "HSBC Bank Brasil S.A.", "399", k240, false},
    {TBanc_Safra, "Banco Safra S.A.", "422", k400, false},
    {TBanc_Sofisa, "Banco Sofisa S.A.", "637", k400, false},
    {TBanc_Sicredi, "Banco Cooperativo Sicredi S.A.", "748", k240, false},
    {TBanc_Bancoob, "Banco Cooperativo do Brasil S.A.", "756", k240, false},
};

// The row position is the enumerator, not Codigo: TEspT_CH_Cheque is 0 with code 1, TEspT_Outros
// is 32 with code 99. A row inserted in the middle needs its enumerator at the same place.
constexpr TEspecieTitulo kEspecies[] = {
    {1, "CH Cheque", "CH"},
    {2, "DM Duplicata Mercantil", "DM"},
    {3, "DMI Duplicata Mercantil p/ Indicação", "DMI"},
    {4, "DS Duplicata de Serviço", "DS"},
    {5, "DSI Duplicata de Serviço p/ Indicação", "DSI"},
    {6, "DR Duplicata Rural", "DR"},
    {7, "LC Letra de Câmbio", "LC"},
    {8, "NCC Nota de Crédito Comercial", "NCC"},
    {9, "NCE Nota de Crédito a Exportação", "NCE"},
    {10, "NCI Nota de Crédito Industrial", "NCI"},
    {11, "NCR Nota de Crédito Rural", "NCR"},
    {12, "NP Nota Promissória", "NP"},
    {13, "NPR Nota Promissória Rural", "NPR"},
    {14, "TM Triplicata Mercantil", "TM"},
    {15, "TS Triplicata de Serviço", "TS"},
    {16, "NS Nota de Seguro", "NS"},
    {17, "RC Recibo", "RC"},
    {18, "FAT Fatura", "FAT"},
    {19, "ND Nota de Débito", "ND"},
    {20, "AP Apólice de Seguro", "AP"},
    {21, "ME Mensalidade Escolar", "ME"},
    {22, "PC Parcela de Consórcio", "PC"},
    {23, "NF Nota Fiscal", "NF"},
    {24, "DD Documento de Dívida", "DD"},
    {25, "CPR Cédula de Produto Rural", "CPR"},
    {26, "Warrant", "WAR"},
    {27, "DAE Dívida Ativa de Estado", "DAE"},
    {28, "DAM Dívida Ativa de Município", "DAM"},
    {29, "DAU Dívida Ativa da União", "DAU"},
    {30, "EN Encargos condominiais", "EN"},
    {31, "CC Cartão de Crédito", "CC"},
    {32, "BDP Boleto de Proposta", "BDP"},
    {99, "Outros", "OU"},
};
// Enumerators run from 0 to 32, so 33 rows are required. This catches a missing or extra row, not
// two rows swapped.
static_assert(std::size(kEspecies) == TEspT_Outros + 1);

// Compares instead of indexing because TBanc_Nenhum is 255, far past the last row. The pointer
// leads into the constant table, so it stays valid and nobody frees it.
const TBancoBoletoInfo *LinhaDo(TBancosBoleto ABanco)
{
    for (const TBancoBoletoInfo &l : kBancos)
        if (l.Banco == ABanco)
            return &l;
    return nullptr;
}

}  // namespace

TBancosBoleto TBancoFunctions::getBancoByCodigo(const QString &pCodigo)
{
    // "1" becomes "001" and finds Banco do Brasil; "0001" is left as it is and matches nothing; an
    // empty code becomes "000" and gives TBanc_Nenhum.
    const QString lCodigo = pCodigo.size() < 3 ? pCodigo.rightJustified(3, u'0') : pCodigo;
    for (const TBancoBoletoInfo &l : kBancos)
        if (lCodigo == QLatin1StringView(l.Codigo))
            return l.Banco;
    return TBanc_Nenhum;
}

QString TBancoFunctions::getNomeBanco(TBancosBoleto pBanco)
{
    const TBancoBoletoInfo *l = LinhaDo(pBanco);
    return l ? QString::fromUtf8(l->Nome) : QString();
}

QString TBancoFunctions::getCodigoBanco(TBancosBoleto pBanco)
{
    const TBancoBoletoInfo *l = LinhaDo(pBanco);
    return l ? QString::fromLatin1(l->Codigo) : QString();
}

int TBancoFunctions::getLimiteNossoNumero(const QString &pCodigo)
{
    // Codes are compared exactly here, without the padding of getBancoByCodigo. "083" has a limit
    // although the bank table has no row for it.
    static constexpr std::pair<const char *, int> kLimites[] = {
        {"001", 7}, {"083", 8},  {"104", 15}, {"237", 11}, {"341", 8},  {"353", 12},
        {"033", 12}, {"008", 12}, {"399", 5},  {"748", 5},  {"208", 11}, {"422", 9},
    };
    for (const auto &[lCodigo, lLimite] : kLimites)
        if (pCodigo == QLatin1StringView(lCodigo))
            return lLimite;
    // The factory refuses a code no file interface serves.
    T_InterfaceArquivoFactory::GetInterface(pCodigo);
    // Reached only when the factory did not throw; the interface it built is dropped at once.
    // "756" and "077" end here.
    return 999;
}

std::span<const TBancoBoletoInfo> BancosBoletoInfo()
{
    return kBancos;
}

const TBancoBoletoInfo *BancoBoletoInfo(TBancosBoleto ABanco)
{
    return LinhaDo(ABanco);
}

std::span<const TEspecieTitulo> EspeciesTitulo()
{
    return kEspecies;
}

const TEspecieTitulo &EspecieTitulo(TCtaCorrenteEspecieTitulo AEspecie)
{
    // An ordinal above 32 is read as TEspT_Outros, so the reference is always to a real row.
    return kEspecies[AEspecie <= TEspT_Outros ? AEspecie : TEspT_Outros];
}

namespace CobrancaTextos {

QStringList ListaDeTextos(std::initializer_list<const char *> pTextos)
{
    QStringList l;
    l.reserve(qsizetype(pTextos.size()));
    for (const char *t : pTextos)
        l << QString::fromUtf8(t);
    return l;
}

// Each list is built on the first call and kept for the rest of the run, so the returned reference
// can be held.
#define ZELNAR_TEXTOS(nome, ...)                              \
    const QStringList &nome()                                 \
    {                                                         \
        static const QStringList l = ListaDeTextos({__VA_ARGS__});    \
        return l;                                             \
    }

// The position of a text is its meaning: entry 1 here belongs to CobBancEB_ClienteEmite. New texts
// go at the end, together with their enumerator.
ZELNAR_TEXTOS(EmissaoBoleto, "Banco Emite", "Cliente Emite", "Banco Reemite", "Banco Não Reemite")
ZELNAR_TEXTOS(TipoDocumento, "Tradicional", "Escritural")
ZELNAR_TEXTOS(LayoutArquivo, "CNAB 240", "CNAB 400", "Outro")
ZELNAR_TEXTOS(TipoDiasProtesto, "Corridos", "Úteis", "Corridos - Negativar")
ZELNAR_TEXTOS(TipoCobranca, "Simples", "Vinculada", "Causionada", "Descontada", "Vendor", "Direta",
              "Simples (rápida com registro)", "Causionada (rápida com registro)", "Direta especial")
ZELNAR_TEXTOS(TipoGeracao, "Arquivo", "WebService")
ZELNAR_TEXTOS(ModeloImpressao, "Fixo", "Fixo Alternativo", "Dinâmico")
ZELNAR_TEXTOS(ChavePix, "CPF", "CNPJ", "Celular", "Email", "Chave Aleatória")
ZELNAR_TEXTOS(CnabStatus, "Envio: Aguardando", "Retorno: Aguardando", "Retorno: Confirmado",
              "Retorno: Confirmado - Baixa", "Envio: Pré-Gerado")
ZELNAR_TEXTOS(TipoDataRetorno, "Pagamento", "Crédito")
ZELNAR_TEXTOS(StatusAlteracao, "Não Enviado", "Enviado", "Confirmado", "Erro", "Cancelado")
#undef ZELNAR_TEXTOS

const QStringList &EspeciesTitulo()
{
    // Built once from kEspecies, so this list cannot drift from the species table in order or
    // length.
    static const QStringList l = [] {
        QStringList r;
        for (const TEspecieTitulo &e : kEspecies)
            r << QString::fromUtf8(e.Descricao);
        return r;
    }();
    return l;
}

QString Texto(const QStringList &pLista, int pValor)
{
    // Protects ordinals read from elsewhere: for LayoutArquivo, 1 gives "CNAB 400", while -1 and 3
    // give an empty text.
    return pValor >= 0 && pValor < pLista.size() ? pLista.at(pValor) : QString();
}

}  // namespace CobrancaTextos
