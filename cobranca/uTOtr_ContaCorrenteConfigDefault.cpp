/*
 * Holds the fixed table of boleto settings and answers questions about it. The table is the one
 * source for names, types, sizes and flags: lookup by field name, the credential test and the
 * creation of field definitions all walk it. Field names come in two forms, plain or with the
 * virtual prefix, and the lookup accepts both while the field creation picks one by the kind of
 * data set. There is no changing state, so the order of calls does not matter.
 */
#include "cobranca/uTOtr_ContaCorrenteConfigDefault.h"

#include "TDataSet.h"
#include "TField.h"
#include "uT_TipoComumException.h"

namespace {

// Row order is significant, as the fields are defined in it. Size is given for text keys and is 0
// for integer, float and blob ones. The fourth column marks the six keys at the end that a
// half-virtual data set receives, and the fifth marks credentials; the private key file is one,
// while its name, its MD5 and the certificate are not.
constexpr TChaveConfigBoleto kChaves[] = {
    // nome                           tipo        tamanho meio  segredo
    {"ACEITE",                          ftString,   1,    false, false},
    {"BOLETO_MODELO",                   ftInteger,  0,    false, false},
    {"MODELO_IMPRESSAO",                ftInteger,  0,    false, false},
    {"BOLETO_VALOR_ACRESCIMO",          ftFloat,    0,    false, false},
    {"CARTEIRA",                        ftString,   5,    false, false},
    {"CNAB_LAYOUT",                     ftInteger,  0,    false, false},
    {"CODIGO_CEDENTE",                  ftString,   20,   false, false},
    {"CODIGO_CEDENTE_DIGITO",           ftInteger,  0,    false, false},
    {"CODIGO_TRANSMICAO",               ftString,   50,   false, false},
    {"EMISSAO_BLOQUETO_IDENTIFICACAO",  ftInteger,  0,    false, false},
    {"FORMA_CADASTRAMENTO",             ftInteger,  0,    false, false},
    {"IMPRIME_DOC_INSTRUCAO",           ftString,   1,    false, false},
    {"JUROS_PERCENTUAL",                ftFloat,    0,    false, false},
    {"LOCAL_PAGAMENTO",                 ftString,   120,  false, false},
    {"MULTA_PERCENTUAL",                ftFloat,    0,    false, false},
    {"PROTESTO_NUMERO_DIAS",            ftInteger,  0,    false, false},
    {"REMESSA_DIRETORIO",               ftString,   300,  false, false},
    {"RETORNO_DIRETORIO",               ftString,   300,  false, false},
    {"COBRANCA_TIPO",                   ftInteger,  0,    false, false},
    {"TIPO_DIAS_PROTESTO",              ftInteger,  0,    false, false},
    {"TIPO_DOCUMENTO",                  ftInteger,  0,    false, false},
    {"TITULO_ESPECIE",                  ftInteger,  0,    false, false},
    {"VARIACAO_CARTEIRA",               ftString,   5,    false, false},
    {"LAYOUT_HEADER_SICOOB",            ftString,   3,    false, false},
    {"LAYOUT_LOTE_SICOOB",              ftString,   3,    false, false},
    {"TIPO_DESCONTO",                   ftInteger,  0,    false, false},
    {"DIAS_DESCONTO",                   ftInteger,  0,    false, false},
    {"PERC_DESCONTO",                   ftFloat,    0,    false, false},
    {"INSTRUCAO_ADICIONAL",             ftString,   1000, false, false},
    {"TIPO_GERACAO",                    ftInteger,  0,    false, false},
    {"WS_CLIENT_ID",                    ftString,   1000, false, false},
    {"WS_CLIENT_SECRET",                ftString,   1000, false, true},
    {"WS_APPLICATION_KEY",              ftString,   1000, false, true},
    {"GERAR_PIX",                       ftString,   1,    false, false},
    {"WS_GERACAO_AUTOMATICA",           ftString,   1,    false, false},
    {"CODIGO_CEDENTE_ADICIONAL",        ftString,   20,   false, false},
    {"CODIGO_CEDENTE_ADICIONAL_DIGITO", ftInteger,  0,    false, false},
    {"CHAVE_PIX",                       ftString,   200,  false, false},
    {"TIPO_CHAVE_PIX",                  ftInteger,  0,    false, false},
    {"WS_ARQUIVO_KEY",                  ftBlob,     0,    false, true},
    {"WS_ARQUIVO_KEY_NOME",             ftString,   100,  false, false},
    {"WS_ARQUIVO_KEY_MD5",              ftString,   100,  false, false},
    {"WS_ARQUIVO_CRT",                  ftBlob,     0,    false, false},
    {"WS_ARQUIVO_CRT_NOME",             ftString,   100,  false, false},
    {"WS_ARQUIVO_CRT_MD5",              ftString,   100,  false, false},
    {"FK_LAYOUT_DINAMICO",              ftString,   10,   false, false},
    {"LKP_LAYOUT_DINAMICO",             ftString,   100,  false, false},
    {"DIAS_PARA_BAIXA",                 ftInteger,  0,    true,  false},
    {"PADRAO_AG_CB",                    ftString,   80,   true,  false},
    {"PADRAO_NN",                       ftString,   80,   true,  false},
    {"TIPO_ENDERECO",                   ftInteger,  0,    true,  false},
    {"POSTO_BENEFICIARIO_SICREDI",      ftString,   2,    true,  false},
    {"BYTE_GERACAO_SICREDI",            ftString,   1,    true,  false},
};
// Stops the build when a row is added or dropped without the count being updated. It does not
// notice a name entered twice; SetDtSetFields finds that when it defines the fields.
static_assert(std::size(kChaves) == 53);

}  // namespace

// The span points into a constant table that lives as long as the program, so callers may keep it
// and the pointers taken from it.
std::span<const TChaveConfigBoleto> TOtr_ContaCorrenteConfigDefault::Chaves()
{
    return kChaves;
}

// Strips one leading prefix and compares without regard to case, so "fvirtual_carteira" and
// "CARTEIRA" both find the CARTEIRA row. The prefix alone leaves an empty name, which matches
// nothing. The result points into the table and must not be deleted.
const TChaveConfigBoleto *TOtr_ContaCorrenteConfigDefault::Chave(const QString &pCampo)
{
    const QString lNome = pCampo.startsWith(Prefixo(), Qt::CaseInsensitive) ? pCampo.mid(Prefixo().size()) : pCampo;
    for (const TChaveConfigBoleto &c : kChaves)
        if (lNome.compare(QLatin1String(c.Nome), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// A name that is not a settings key gives false, so ordinary fields of a record can be passed in
// without a check beforehand.
bool TOtr_ContaCorrenteConfigDefault::EhSegredo(const QString &pCampo)
{
    const TChaveConfigBoleto *c = Chave(pCampo);
    return c && c->Segredo;
}

// Walks the table once and adds a definition per key that applies. For CARTEIRA the plain kind
// adds "CARTEIRA", the full kind "FVIRTUAL_CARTEIRA" and the half kind nothing; DIAS_PARA_BAIXA is
// added in all three.
void TOtr_ContaCorrenteConfigDefault::SetDtSetFields(TDataSet *pDtSet, TTipoDtSet pTipoDtSet)
{
    try {
        for (const TChaveConfigBoleto &c : kChaves) {
            if (pTipoDtSet == TTpDtSet_HalfVirtual && !c.Meio)
                continue;
            const QString lNome =
                pTipoDtSet == TTpDtSet_NonVirtual ? QLatin1String(c.Nome) : Prefixo() + QLatin1String(c.Nome);
            // Checked before adding, so a clash with a field the data set already has is reported
            // by name. Definitions added earlier in the loop are not taken back, so after a
            // failure the data set holds part of the keys.
            if (pDtSet->FieldDefs().IndexOf(lNome) >= 0)
                throw TExceptionErroInterno(QStringLiteral("Campo duplicado: ") + lNome);
            pDtSet->FieldDefs().Add(lNome, c.Tipo, c.Tamanho, false);
        }
    } catch (const Exception &e) {
        // The duplicate error raised above passes through here as well and comes out with its
        // message unchanged.
        throw TExceptionErroInterno(e.Message());
    }
}
