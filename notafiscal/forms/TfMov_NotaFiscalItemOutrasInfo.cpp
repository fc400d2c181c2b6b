/*
 * Shows the additional tax data of one invoice item on tabbed pages, with the observations below
 * them, and decides for each control whether it can be changed. ShowMaisInfo creates the dialog,
 * passes it the item and the mode through SetDados, and shows it. SetDados builds the controls
 * from one table on its first call and then works out their enabled state from the row's Tag, the
 * item, its invoice and the company. The same table feeds both steps, so a field's place and its
 * rule sit in one row. Later changes of the presumed-credit kind adjust their three fields through
 * a signal.
 */
#include "notafiscal/forms/TfMov_NotaFiscalItemOutrasInfo.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TPZ_Geral.h"
#include "TPZ_Interface.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "notafiscal/TCns_NotaFiscalLeituras.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "ui/cadastro/TDescricaoTela.h"
#include "enums/TCadRegimeApuracaoICMS.h"

namespace {

// When a control takes typing (its row's Tag): E while the item is in edit; M
// then and the calculation is not automatic; R as M, or on an invoice whose
// order type has tax-reform kind 2; S for the Simples Nacional credit; C and V
// for the presumed credit's code and percentage, and its value; never.
enum TRegra { Nunca = 0, E = 1, M = 2, R = 3, S = 4, C = 5, V = 6 };

// Takes its list by value, so the caller's copy is untouched. The code stays paired with its text
// while the pairs move, which means display order says nothing about code order.
TItensTela Ordenados(TItensTela l)
{
    // Compares by the rules of the user's locale, so that "Órgão Público" can sort among the words
    // with O; a plain comparison would put the accented capital after Z.
    std::sort(l.begin(), l.end(), [](const auto &a, const auto &b) { return a.second.localeAwareCompare(b.second) < 0; });
    return l;
}

// A list the item entity turns back into its code: the texts themselves, sorted.
template <const QStringList &(*ALista)()>
TItensTela Textos(TBaseSistema *)
{
    // ALista is a template argument, so each list gives a plain function of its own that fits the
    // Itens column of the constexpr table. The entity parameter is there for that signature alone
    // and is not used.
    return Ordenados(ItensDeTextos(ALista()));
}

// The position of a text in this array is its code, so a text may only be added at the end; one
// inserted or removed in the middle would shift the meaning of codes already stored in
// ICMS_DESONERADO_TIPO.
TItensTela DesoneradoMotivo(TBaseSistema *)
{
    static const char *const kTextos[] = {
        "Outros - Importação de XML Terceiros Com Total Nota (-Subtrai)",
        "Outros - Importação de XML Terceiros Sem Total Nota",
        "Sem desoneração",
        "Outros - (Automático -> Desonerado isento)",
        "Outros - (Automático -> Redução de base/icms)",
        "Suframa (Automático -> Subtrair do Total)",
        "Órgão Público(Automático -> Subtrair do Total)",
        "Táxi",
        "Produtor Agropecuário",
        "Frotista/Locadora",
        "Diplomático/Consular",
        "Utilitários e Motocicletas da Amazônia Ocidental e Áreas de Livre Comércio",
        "Outros. (NT 2011/004)",
        "Deficiente Condutor (Convênio ICMS 38/12)",
        "Deficiente Não Condutor (Convênio ICMS 38/12)",
        "Solicitado pelo Fisco (NT2016.002)",
        "Táxi (-Subtrair do Total)",
        "Produtor Agropecuário(-Subtrair do Total)",
        "Frotista/Locadora (-Subtrair do Total)",
        "Diplomático/Consular (-Subtrair do Total)",
        "Utilitários e Motocicletas da Amazônia Ocidental e Áreas de Livre Comércio (-Subtrair do Total)",
        "Outros. (NT 2011/004) (-Subtrair do Total)",
        "Deficiente Condutor (Convênio ICMS 38/12)(-Subtrair do Total) ",
        "Deficiente Não Condutor (Convênio ICMS 38/12)(-Subtrair do Total)",
        "Solicitado pelo Fisco (NT2016.002)(-Subtrair do Total)",
        "Suframa",
        "Órgão Público",
        "Outros - (Automático -> Desonerado isento)(-Subtrair do Total) ",
        "Outros - (Automático -> Redução de base/icms)(-Subtrair do Total)",
        "Outros - (Automático -> Suspensão)"};
    // The exemption kinds run from -2.
    TItensTela l;
    // Counting from -2, the two XML import entries get -2 and -1, "Sem desoneração" gets 0,
    // "Táxi", the eighth text, gets 5, and the last of the 30 texts gets 27.
    int lCodigo = -2;
    for (const char *t : kTextos)
        l << qMakePair(QString::number(lCodigo++), QString::fromUtf8(t));
    // Sorting comes after the numbering; the other way round, the codes would follow the alphabet.
    return Ordenados(l);
}

// The list stays in code order, "Não" as 0 before "Sim" as 1, and does not go through Ordenados.
TItensTela Doacao(TBaseSistema *)
{
    return {qMakePair(QStringLiteral("0"), QStringLiteral("Não")), qMakePair(QStringLiteral("1"), QStringLiteral("Sim"))};
}

// The units are read through the database of the entity the controls are bound to, so the combo
// and the record use the same connection.
TItensTela UnidadesTrib(TBaseSistema *pEntidade)
{
    return Ordenados(UnidadesDaNota(pEntidade->DefTabela().DataBase));
}

TItensTela EnquadramentosIPI(TBaseSistema *pEntidade)
{
    // The leading :: names the global function of the same name, which reads the list; this one
    // only adapts it to the Itens signature and sorts the result.
    return Ordenados(::EnquadramentosIPI(pEntidade->DefTabela().DataBase, 200));
}

// A short name for the control type that most rows below use.
constexpr TTipoControle kMoeda = TTipoControle::Moeda;

// Each row gives a control, its field, its place and, in Tag, the rule SetDados applies to it.
// Rates are often E while the amounts computed from them are M: on the sharing page
// PICMS_ICMS_AL_UF_DEST opens with any edit, PICMS_ICMS_VL_DEST only in manual calculation.
// ICMS_ALIQ_CONS appears twice, as DBEd_PercICMSCons under S and as DBEd_pST under E, so one field
// can be closed on one page and open on another. A row with a field but no Tag gets Nunca and
// stays disabled, unless it is a memo.
constexpr TControleTela kControles[] = {
    {.Nome = "TabSht_Impostos", .Caption = "Impostos", .Tipo = TTipoControle::Pagina},
    {.Nome = "TabSht_Partilha", .Caption = "Partilha de ICMS", .Tipo = TTipoControle::Pagina},
    {.Nome = "TabSht_IndEscala", .Caption = "Indicador de Escala", .Tipo = TTipoControle::Pagina},
    {.Nome = "TabSht_OutrosImpostos", .Caption = "Outros Impostos", .Tipo = TTipoControle::Pagina},
    {.Nome = "TabSht_Icms60", .Caption = "Grupo Tributação do ICMS = 60 ", .Tipo = TTipoControle::Pagina},
    {.Nome = "TabSht_Icms61", .Caption = "Icms Monofásico = 61", .Tipo = TTipoControle::Pagina},
    {.Nome = "TabSht_CredPresumido", .Caption = "Crédito Presumido", .Tipo = TTipoControle::Pagina},
    {.Nome = "TabSht_RTC", .Caption = "Reforma Tributária (CBS/ IBS /IS)", .Tipo = TTipoControle::Pagina},
    {.Nome = "TabSht_Referenciamento", .Caption = "Referenciamento", .Tipo = TTipoControle::Pagina},
    // Impostos.
    {.Nome = "GrpBx_OutrasInfo", .Caption = "Outras Informações", .Tipo = TTipoControle::Grupo, .Pagina = "TabSht_Impostos"},
    {.Nome = "DBEd_xPed", .Caption = "Nro do Ped. Compra (xPed)", .Campo = "xPed", .Tamanho = 15, .Tag = E,
     .Pagina = "GrpBx_OutrasInfo"},
    {.Nome = "DBEd_xPednItem", .Caption = "Sequência no Ped. Compra (nItemPed)", .Campo = "xPednItem",
     .Tipo = TTipoControle::Numero, .Tamanho = 6, .Tag = E, .Pagina = "GrpBx_OutrasInfo"},
    {.Nome = "DBEd_CodigoBeneficio", .Caption = "Código do benefício", .Campo = "BENEFICIO_CODIGO", .Tamanho = 10,
     .Tag = E, .Pagina = "GrpBx_OutrasInfo"},
    {.Nome = "GrpBx_UnidadeTrib", .Caption = "Unidade de Tributação", .Tipo = TTipoControle::Grupo,
     .Pagina = "TabSht_Impostos"},
    {.Nome = "DBCmbBox_UnidadeTrib", .Caption = "Unidade Trib", .Campo = "FK_UNIDADE_TRIB", .Tipo = TTipoControle::Combo,
     .Tag = E, .Pagina = "GrpBx_UnidadeTrib", .Itens = UnidadesTrib},
    {.Nome = "Btn_LimparInfoUnidTrib", .Caption = "X", .Tipo = TTipoControle::Botao, .Tag = E,
     .Pagina = "GrpBx_UnidadeTrib", .MesmaLinha = true},
    {.Nome = "DBEd_QuantidadeTrib", .Caption = "Quantidade Trib", .Campo = "TRIB_QUANTIDADE", .Tipo = kMoeda,
     .Tamanho = 14, .Tag = E, .Pagina = "GrpBx_UnidadeTrib", .Decimais = 4},
    {.Nome = "DBEd_VlUnitarioTrib", .Caption = "Vl. Unitário Trib", .Campo = "TRIB_VALOR_UNIT", .Tipo = kMoeda,
     .Tamanho = 14, .Tag = E, .Pagina = "GrpBx_UnidadeTrib", .Decimais = 4},
    {.Nome = "DBEd_EANTrib", .Caption = "EAN Trib", .Campo = "TRIB_EAN", .Tamanho = 14, .Tag = E,
     .Pagina = "GrpBx_UnidadeTrib"},
    {.Nome = "GrpBx_DadosFiscais", .Caption = "Dados Fiscais", .Tipo = TTipoControle::Grupo, .Pagina = "TabSht_Impostos"},
    {.Nome = "DBCmbBox_CodEnquadramentoIPI", .Caption = "Enquadramento IPI", .Campo = "FK_CODIGO_ENQUADRAMENTO_IPI",
     .Tipo = TTipoControle::Combo, .Tag = E, .Pagina = "GrpBx_DadosFiscais", .Itens = EnquadramentosIPI},
    {.Nome = "DBBtnEd_CF", .Caption = "Classificação Fiscal", .Campo = "LKP_CF", .Tamanho = 10, .Tag = Nunca,
     .Pagina = "GrpBx_DadosFiscais"},
    {.Nome = "DBBtnEd_CEST", .Caption = "CEST", .Campo = "LKP_CEST_COD", .Tamanho = 9, .Tag = Nunca,
     .Pagina = "GrpBx_DadosFiscais", .MesmaLinha = true},
    {.Nome = "DBEd_iva", .Caption = "IVA (pMVAST)", .Campo = "IVA_PERCENTUAL", .Tipo = kMoeda, .Tamanho = 10, .Tag = E,
     .Pagina = "GrpBx_DadosFiscais"},
    {.Nome = "DBEd_aliqInterna", .Caption = "ICMS Alíq. Interna (pICMSST)", .Campo = "ICMS_PERCENTUAL_ALIQ_INTERNA",
     .Tipo = kMoeda, .Tamanho = 10, .Tag = E, .Pagina = "GrpBx_DadosFiscais"},
    {.Nome = "GrpBx_Diferimento", .Caption = "Diferimento", .Tipo = TTipoControle::Grupo, .Pagina = "TabSht_Impostos"},
    {.Nome = "DBCmbBox_TipoDiferimento", .Caption = "Tipo", .Campo = "ICMS_TIPO_DIFERIMENTO", .Tipo = TTipoControle::Combo,
     .Tag = E, .Pagina = "GrpBx_Diferimento", .Itens = Textos<NotaFiscalTextos::IcmsTipoDiferimento>},
    {.Nome = "DBEd_AliquotaDiferimento", .Caption = "Alíquota", .Campo = "ICMS_ALIQUOTA_DIFERIMENTO", .Tipo = kMoeda,
     .Tamanho = 10, .Tag = E, .Pagina = "GrpBx_Diferimento"},
    // Partilha de ICMS.
    {.Nome = "GrpBx_Interestadual", .Caption = "ICMS Interestadual", .Tipo = TTipoControle::Grupo,
     .Pagina = "TabSht_Partilha"},
    {.Nome = "DBEd_PICMS_BC_UF_REMT", .Caption = "Base Cálculo do ICMS na UF do Remetente", .Campo = "PICMS_BC_UF_REMT",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = M, .Pagina = "GrpBx_Interestadual"},
    {.Nome = "DBEd_PICMS_ICMS_VL_REMT", .Caption = "Vl. ICMS Interestadual para a UF do remetente",
     .Campo = "PICMS_ICMS_VL_REMT", .Tipo = kMoeda, .Tamanho = 14, .Tag = M, .Pagina = "GrpBx_Interestadual"},
    {.Nome = "DBEd_PICMS_ICMS_AL_INTEST", .Caption = "Alíquota interestadual das UF envolvidas",
     .Campo = "PICMS_ICMS_AL_INTEST", .Tipo = kMoeda, .Tamanho = 14, .Tag = E, .Pagina = "GrpBx_Interestadual"},
    {.Nome = "GrpBx_InternoDestino", .Caption = "ICMS Interno da UF do Destinatário", .Tipo = TTipoControle::Grupo,
     .Pagina = "TabSht_Partilha"},
    {.Nome = "DBEd_PICMS_BC_UF_DEST", .Caption = "Base Cálculo do ICMS na UF de destino", .Campo = "PICMS_BC_UF_DEST",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = M, .Pagina = "GrpBx_InternoDestino"},
    {.Nome = "DBEd_PICMS_CP_AL_UF_DEST", .Caption = "Alíquota ICMS de Combate à pobreza", .Campo = "PICMS_CP_AL_UF_DEST",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = E, .Pagina = "GrpBx_InternoDestino"},
    {.Nome = "DBEd_PICMS_CP_VL_UF_DEST", .Caption = "Valor ICMS de Combate à pobreza", .Campo = "PICMS_CP_VL_UF_DEST",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = M, .Pagina = "GrpBx_InternoDestino"},
    {.Nome = "DBEd_PICMS_ICMS_AL_UF_DEST", .Caption = "Alíquota interna da UF de destino",
     .Campo = "PICMS_ICMS_AL_UF_DEST", .Tipo = kMoeda, .Tamanho = 14, .Tag = E, .Pagina = "GrpBx_InternoDestino"},
    {.Nome = "DBEd_PICMS_ICMS_VL_DEST", .Caption = "Valor ICMS da UF de destino", .Campo = "PICMS_ICMS_VL_DEST",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = M, .Pagina = "GrpBx_InternoDestino"},
    {.Nome = "GrpBx_Partilha", .Caption = "Partilha", .Tipo = TTipoControle::Grupo, .Pagina = "TabSht_Partilha"},
    {.Nome = "DBEd_PICMS_ICMS_PAR_AL", .Caption = "Alíquota de Partilha", .Campo = "PICMS_ICMS_PAR_AL", .Tipo = kMoeda,
     .Tamanho = 14, .Tag = E, .Pagina = "GrpBx_Partilha"},
    {.Nome = "DBEd_PICMS_ICMS_VL_DIF", .Caption = "Diferença entre ICMS", .Campo = "PICMS_ICMS_VL_DIF", .Tipo = kMoeda,
     .Tamanho = 14, .Tag = M, .Pagina = "GrpBx_Partilha"},
    {.Nome = "DBEd_PICMS_ICMS_VL_PAR_DEST", .Caption = "Valor do Destinatário", .Campo = "PICMS_ICMS_VL_PAR_DEST",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = M, .Pagina = "GrpBx_Partilha"},
    {.Nome = "DBEd_PICMS_ICMS_VL_PAR_REMT", .Caption = "Valor do Remetente", .Campo = "PICMS_ICMS_VL_PAR_REMT",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = M, .Pagina = "GrpBx_Partilha"},
    // Indicador de Escala.
    {.Nome = "DBCmbBox_IndicadorEscalaTipo", .Caption = "Indicador de Escala Relevante ", .Campo = "IND_ESCALA_TIPO",
     .Tipo = TTipoControle::Combo, .Tag = E, .Pagina = "TabSht_IndEscala",
     .Itens = Textos<NotaFiscalTextos::IndEscalaTipo>},
    {.Nome = "DBEd_CNPJFab", .Caption = "CNPJ do Fabricante da Mercadoria ", .Campo = "IND_ESCALA_CNPJ", .Tamanho = 18,
     .Tag = E, .Pagina = "TabSht_IndEscala"},
    // Outros Impostos.
    {.Nome = "GrpBx_RepasseST", .Caption = "Repasse ICMS ST", .Tipo = TTipoControle::Grupo,
     .Pagina = "TabSht_OutrosImpostos"},
    {.Nome = "DBEd_vBCSTDest", .Caption = "Valor da BC do ICMS ST da UF destino ", .Campo = "SUBS_TRIB_BASE_DEST",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = E, .Pagina = "GrpBx_RepasseST"},
    {.Nome = "DBEd_vICMSSTDest", .Caption = "Valor do ICMS ST da UF destino", .Campo = "SUBS_TRIB_VALOR_DEST",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = E, .Pagina = "GrpBx_RepasseST"},
    {.Nome = "GrpBx_CreditoSN", .Caption = "Crédito ICMS de venda SN p/ Lucro Presumido/Real", .Tipo = TTipoControle::Grupo,
     .Pagina = "TabSht_OutrosImpostos"},
    {.Nome = "DBEd_PercICMSSN", .Caption = "Percentual ICMS SN Crédito", .Campo = "ICMS_SIMPLES_NACIONAL_PERC",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = S, .Pagina = "GrpBx_CreditoSN"},
    {.Nome = "DBEd_ValorICMSSN", .Caption = "Valor ICMS SN Crédito", .Campo = "ICMS_SIMPLES_NACIONAL_VALOR",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = S, .Pagina = "GrpBx_CreditoSN"},
    {.Nome = "DBEd_PercICMSCons", .Caption = "Percentual ICMS Cons.", .Campo = "ICMS_ALIQ_CONS", .Tipo = kMoeda,
     .Tamanho = 14, .Tag = S, .Pagina = "GrpBx_CreditoSN"},
    {.Nome = "GrpBx_Outras", .Caption = "Outras", .Tipo = TTipoControle::Grupo, .Pagina = "TabSht_OutrosImpostos"},
    {.Nome = "DBEd_OutrasST", .Caption = "Outras ST", .Campo = "OUTRAS_ST_VALOR", .Tipo = kMoeda, .Tamanho = 14,
     .Tag = M, .Pagina = "GrpBx_Outras"},
    {.Nome = "DBEd_OutrasIPI", .Caption = "Outras IPI", .Campo = "OUTRAS_IPI_VALOR", .Tipo = kMoeda, .Tamanho = 14,
     .Tag = M, .Pagina = "GrpBx_Outras"},
    {.Nome = "GrpBx_Desonerado", .Caption = "Icms Desonerado", .Tipo = TTipoControle::Grupo,
     .Pagina = "TabSht_OutrosImpostos"},
    {.Nome = "DBCmbBox_DesoneradoMotivo", .Caption = "Motivo ", .Campo = "ICMS_DESONERADO_TIPO",
     .Tipo = TTipoControle::Combo, .Tag = M, .Pagina = "GrpBx_Desonerado", .Itens = DesoneradoMotivo},
    {.Nome = "DBEd_DesoneradoValor", .Caption = "Valor", .Campo = "ICMS_DESONERADO_VALOR", .Tipo = kMoeda,
     .Tamanho = 14, .Tag = M, .Pagina = "GrpBx_Desonerado"},
    // Grupo Tributação do ICMS = 60.
    {.Nome = "GrpBx_StRetido", .Caption = "ICMS ST Retido", .Tipo = TTipoControle::Grupo, .Pagina = "TabSht_Icms60"},
    {.Nome = "DBEd_vBCSTRet", .Caption = "Valor da BC do ICMS ST retido", .Campo = "SUBS_TRIB_RET_ANT_BASE",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = E, .Pagina = "GrpBx_StRetido"},
    {.Nome = "DBEd_pST", .Caption = "Alíquota suportada pelo Consumidor Final ", .Campo = "ICMS_ALIQ_CONS",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = E, .Pagina = "GrpBx_StRetido"},
    {.Nome = "DBEd_vICMSSubstituto", .Caption = "Valor do ICMS próprio do Substituto ", .Campo = "VICMS_SUBSTITUTO",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = E, .Pagina = "GrpBx_StRetido"},
    {.Nome = "DBEd_vICMSSTRet", .Caption = "Valor do ICMS ST retido ", .Campo = "SUBS_TRIB_RET_ANT_VALOR",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = E, .Pagina = "GrpBx_StRetido"},
    {.Nome = "DBEd_vBCFCPSTRet", .Caption = "Valor da Base de Cálculo do FCP retido anteriormente ",
     .Campo = "FCP_ST_RET_BASE", .Tipo = kMoeda, .Tamanho = 14, .Tag = E, .Pagina = "GrpBx_StRetido"},
    {.Nome = "DBEd_pFCPSTRet", .Caption = "Perc. do FCP ret. ant. por ST", .Campo = "FCP_ST_RET_ALIQUOTA",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = E, .Pagina = "GrpBx_StRetido"},
    {.Nome = "DBEd_vFCPSTRet", .Caption = "Valor do FCP retido por Substituição Tributária", .Campo = "FCP_ST_RET_VALOR",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = E, .Pagina = "GrpBx_StRetido"},
    {.Nome = "GrpBx_IcmsEfetivo", .Caption = "ICMS Efetivo", .Tipo = TTipoControle::Grupo, .Pagina = "TabSht_Icms60"},
    {.Nome = "DBEd_pRedBCEfet", .Caption = "Percentual de redução da base de cálculo efetiva",
     .Campo = "ICMS_EF_PERC_RED_BC", .Tipo = kMoeda, .Tamanho = 14, .Tag = E, .Pagina = "GrpBx_IcmsEfetivo"},
    {.Nome = "DBEd_vBCEfet", .Caption = "Valor da base de cálculo efetiva ", .Campo = "ICMS_EF_BC", .Tipo = kMoeda,
     .Tamanho = 14, .Tag = E, .Pagina = "GrpBx_IcmsEfetivo"},
    {.Nome = "DBEd_pICMSEfet", .Caption = "Alíquota do ICMS efetiva ", .Campo = "ICMS_EF_PERCENTUAL", .Tipo = kMoeda,
     .Tamanho = 14, .Tag = E, .Pagina = "GrpBx_IcmsEfetivo"},
    {.Nome = "DBEd_vICMSEfet", .Caption = "Valor do ICMS efetivo  ", .Campo = "ICMS_EF_VALOR", .Tipo = kMoeda,
     .Tamanho = 14, .Tag = E, .Pagina = "GrpBx_IcmsEfetivo"},
    // Icms Monofásico = 61.
    {.Nome = "GrpBx_MonofasicoRet", .Caption = "Icms Monofásico Ret. An.", .Tipo = TTipoControle::Grupo,
     .Pagina = "TabSht_Icms61"},
    {.Nome = "DBEd_qBCMonoRet", .Caption = "Quantidade tributada retida anteriormente", .Campo = "qBCMonoRet",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = E, .Pagina = "GrpBx_MonofasicoRet", .Decimais = 4},
    {.Nome = "DBEd_adRemICMSRet", .Caption = "Alíquota ad rem do imposto retido anteriormente", .Campo = "adRemICMSRet",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = E, .Pagina = "GrpBx_MonofasicoRet", .Decimais = 4},
    {.Nome = "DBEd_vICMSMonoRet", .Caption = "Valor do ICMS retido anteriormente", .Campo = "vICMSMonoRet",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = E, .Pagina = "GrpBx_MonofasicoRet"},
    // Crédito Presumido.
    {.Nome = "DBCmbBox_CredPreTipo", .Caption = "Tipo", .Campo = "CredPresumido_tipo", .Tipo = TTipoControle::Combo,
     .Tag = E, .Pagina = "TabSht_CredPresumido", .Itens = Textos<NotaFiscalTextos::CreditoPresumidoTipo>},
    {.Nome = "DBEd_CredPresCodigo", .Caption = "Código de Benefício Fiscal de Crédito", .Campo = "CredPresumido_codigo",
     .Tamanho = 10, .Tag = C, .Pagina = "TabSht_CredPresumido"},
    {.Nome = "DBEd_CredPresPercentual", .Caption = "Percentual do Crédito Presumido", .Campo = "CredPresumido_percentual",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = C, .Pagina = "TabSht_CredPresumido"},
    {.Nome = "DBEd_CredPresValor", .Caption = "Valor do Crédito Presumido", .Campo = "CredPresumido_valor",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = V, .Pagina = "TabSht_CredPresumido"},
    // Reforma Tributária.
    {.Nome = "GrpBx_RtcDiferimento", .Caption = "Diferimento", .Tipo = TTipoControle::Grupo, .Pagina = "TabSht_RTC"},
    {.Nome = "DBEd_RTC_CBS_DIF_P", .Caption = "CBS Diferimento Alíquota ", .Campo = "CBS_DIF_PERCENTUAL",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = R, .Pagina = "GrpBx_RtcDiferimento"},
    {.Nome = "DBEd_RTC_CBS_DIF_V", .Caption = "CBS Diferimento Valor", .Campo = "CBS_DIF_VALOR", .Tipo = kMoeda,
     .Tamanho = 14, .Tag = M, .Pagina = "GrpBx_RtcDiferimento", .MesmaLinha = true},
    {.Nome = "DBEd_RTC_IBS_UF_DIF_P", .Caption = "IBS UF Diferimento Alíquota ", .Campo = "IBS_UF_DIF_PERCENTUAL",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = R, .Pagina = "GrpBx_RtcDiferimento"},
    {.Nome = "DBEd_RTC_IBS_UF_DIF_V", .Caption = "IBS UF Diferimento Valor", .Campo = "IBS_UF_DIF_VALOR", .Tipo = kMoeda,
     .Tamanho = 14, .Tag = M, .Pagina = "GrpBx_RtcDiferimento", .MesmaLinha = true},
    {.Nome = "DBEd_RTC_IBS_MUN_DIF_P", .Caption = "IBS Mun. Diferimento Alíquota ", .Campo = "IBS_MUN_DIF_PERCENTUAL",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = R, .Pagina = "GrpBx_RtcDiferimento"},
    {.Nome = "DBEd_RTC_IBS_MUN_DIF_V", .Caption = "IBS Mun. Diferimento Valor", .Campo = "IBS_MUN_DIF_VALOR",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = M, .Pagina = "GrpBx_RtcDiferimento", .MesmaLinha = true},
    {.Nome = "GrpBx_RtcEfetiva", .Caption = "Alíquota Efetiva (caso exista redução)", .Tipo = TTipoControle::Grupo,
     .Pagina = "TabSht_RTC"},
    {.Nome = "DBEd_RTC_CBS_Efetiva", .Caption = "CBS", .Campo = "CBS_EFETIVA_ALIQUOTA", .Tipo = kMoeda, .Tamanho = 10,
     .Tag = R, .Pagina = "GrpBx_RtcEfetiva"},
    {.Nome = "DBEd_RTC_IBS_UF_Efetiva", .Caption = "IBS UF", .Campo = "IBS_UF_EFETIVA_ALIQUOTA", .Tipo = kMoeda,
     .Tamanho = 10, .Tag = R, .Pagina = "GrpBx_RtcEfetiva", .MesmaLinha = true},
    {.Nome = "DBEd_RTC_IBS_Mun_Efetiva", .Caption = "IBS Mun", .Campo = "IBS_MUN_EFETIVA_ALIQUOTA", .Tipo = kMoeda,
     .Tamanho = 10, .Tag = R, .Pagina = "GrpBx_RtcEfetiva", .MesmaLinha = true},
    {.Nome = "GrpBx_RtcTribRegular", .Caption = "Grupo de informações da Tributação Regular", .Tipo = TTipoControle::Grupo,
     .Pagina = "TabSht_RTC"},
    {.Nome = "DBBtnEd_RTC_TribReg_CST", .Caption = "CST", .Campo = "TribRegular_CST", .Tamanho = 3, .Tag = R,
     .Pagina = "GrpBx_RtcTribRegular"},
    {.Nome = "DBBtnEd_RTC_TribReg_cClassTrib", .Caption = "cClassTrib", .Campo = "TribRegular_cClassTrib", .Tamanho = 6,
     .Tag = R, .Pagina = "GrpBx_RtcTribRegular", .MesmaLinha = true},
    {.Nome = "DBEd_RTC_TribReg_CBS", .Caption = "CBS Alíquota ", .Campo = "TribRegular_CBS_PERCENTUAL", .Tipo = kMoeda,
     .Tamanho = 14, .Tag = R, .Pagina = "GrpBx_RtcTribRegular"},
    {.Nome = "DBEd_RTC_TribReg_CBSValor", .Caption = "CBS Valor", .Campo = "TribRegular_CBS_VALOR", .Tipo = kMoeda,
     .Tamanho = 14, .Tag = M, .Pagina = "GrpBx_RtcTribRegular", .MesmaLinha = true},
    {.Nome = "DBEd_RTC_TribReg_IBSUF", .Caption = "IBS UF Alíquota ", .Campo = "TribRegular_IBS_UF_PERCENTUAL",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = R, .Pagina = "GrpBx_RtcTribRegular"},
    {.Nome = "DBEd_RTC_TribReg_IBSUF_Valor", .Caption = "IBS UF Valor", .Campo = "TribRegular_IBS_UF_VALOR",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = M, .Pagina = "GrpBx_RtcTribRegular", .MesmaLinha = true},
    {.Nome = "DBEd_RTC_TribReg_IBSMun", .Caption = "IBS Mun. Alíquota ", .Campo = "TribRegular_IBS_MUN_PERCENTUAL",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = R, .Pagina = "GrpBx_RtcTribRegular"},
    {.Nome = "DBEd_RTC_TribReg_IBSMun_Valor", .Caption = "IBS Mun. Valor", .Campo = "TribRegular_IBS_MUN_VALOR",
     .Tipo = kMoeda, .Tamanho = 14, .Tag = M, .Pagina = "GrpBx_RtcTribRegular", .MesmaLinha = true},
    {.Nome = "GrpBx_RtcOutras", .Caption = "Outras Info.", .Tipo = TTipoControle::Grupo, .Pagina = "TabSht_RTC"},
    {.Nome = "DBCmbBox_IndDoacao", .Caption = "Indicação de Doação", .Campo = "indDoacao", .Tipo = TTipoControle::Combo,
     .Tag = E, .Pagina = "GrpBx_RtcOutras", .Itens = Doacao},
    // Referenciamento.
    {.Nome = "DBBtnEd_RefChave", .Caption = "Chave de acesso do DF-e referenciado", .Campo = "ref_ChaveAcesso",
     .Tamanho = 44, .Tag = E, .Pagina = "TabSht_Referenciamento"},
    {.Nome = "DBEd_RefnItem", .Caption = "Sequencia do Item no do DF-e referenciado", .Campo = "ref_nItem",
     .Tipo = TTipoControle::Numero, .Tamanho = 4, .Tag = E, .Pagina = "TabSht_Referenciamento"},
    // The observations below the pages: two memos in manual calculation, one read-only in automatic.
    {.Nome = "Pn_Manual", .Tipo = TTipoControle::Grupo, .Pagina = "Pn_Observacoes"},
    {.Nome = "DBMm_Observacao", .Caption = "  Observação", .Campo = "INFORMACOES_ADICIONAIS", .Tipo = TTipoControle::Memo,
     .Pagina = "Pn_Manual"},
    {.Nome = "DBMm_ObservacaoFiscal", .Caption = "  Observação Fiscal", .Campo = "INFORMACOES_ADICIONAIS_FISCAL",
     .Tipo = TTipoControle::Memo, .Pagina = "Pn_Manual", .MesmaLinha = true},
    {.Nome = "Pn_Automatico", .Tipo = TTipoControle::Grupo, .Pagina = "Pn_Observacoes"},
    {.Nome = "DBMm_InfoGeral", .Caption = "Observação", .Campo = "INFO_GERAL", .Tipo = TTipoControle::Memo,
     .Pagina = "Pn_Automatico"},
};

// Works on plain-text memos only; a null pointer or another kind of widget is ignored, because the
// cast gives null.
void SomenteLeitura(QWidget *w, bool pSomenteLeitura)
{
    if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        m->setReadOnly(pSomenteLeitura);
}

}  // namespace

// Blocks until the dialog closes. The form is created without an owner, so the local pointer is
// the only one that frees it.
void TMov_NotaFiscalItemOutrasInfo::ShowMaisInfo(TMov_NotaFiscalItem *pNtItem, bool pEdicao, int pFiscalCalculo)
{
    // Freed on return, also when the dialog raises.
    std::unique_ptr<TfMov_NotaFiscalItemOutrasInfo> f(TComponent::Create<TfMov_NotaFiscalItemOutrasInfo>(nullptr));
    // Has to come before ShowModal: the constructor leaves the pages empty, and the controls are
    // made in SetDados.
    f->SetDados(pNtItem, pEdicao, pFiscalCalculo);
    f->ShowModal();
}

// Only the name, the caption, the page control's name and the size go to the base. No item is
// known yet, so nothing can be bound here.
TfMov_NotaFiscalItemOutrasInfo::TfMov_NotaFiscalItemOutrasInfo(TComponent *aOwner)
    : TfOtr_OutrasInfoNota(aOwner, QStringLiteral("fMov_NotaFiscalItemOutrasInfo"),
                           QStringLiteral("Outras informações do item - [ESC] para concluir"), QStringLiteral("PgCtrl_OutrasInfo"), 760, 560)
{
}

// Takes the tax-reform switch from the system; the overload below receives it as an argument, so
// the page can be shown or hidden whatever the system says.
void TfMov_NotaFiscalItemOutrasInfo::SetDados(TMov_NotaFiscalItem *pNtItem, bool pEdicao, int pFiscalCalculo)
{
    SetDados(pNtItem, pEdicao, pFiscalCalculo, TPZ_Geral::isEnabledRtc());
}

// pNtItem must not be null, since it is used without a test; its invoice may be, and the rules
// that need one then count as not met. A pFiscalCalculo of 0 is automatic calculation, any other
// value manual. The controls are built once, while the permissions, the visible memos and the
// chosen page are worked out again on each call.
void TfMov_NotaFiscalItemOutrasInfo::SetDados(TMov_NotaFiscalItem *pNtItem, bool pEdicao, int pFiscalCalculo,
                                              bool pReforma)
{
    FNotaItem = pNtItem;
    FEdicao = pEdicao;
    // The builder doubles as the mark that the controls exist, so a second call skips this block
    // and makes neither controls nor signal connections twice.
    if (!FConstrutor) {
        FConstrutor = new TConstrutorTela(this, kControles);
        // The observations get a panel of their own under the page control, so they stay in sight
        // whichever page is open.
        auto *lObservacoes = new QWidget(this);
        lObservacoes->setObjectName(QStringLiteral("Pn_Observacoes"));
        auto *lColuna = new QVBoxLayout(lObservacoes);
        lColuna->setContentsMargins(0, 0, 0, 0);
        // The cast relies on the base class having given the form a vertical layout; the panel is
        // appended at its end.
        static_cast<QVBoxLayout *>(layout())->addWidget(lObservacoes);
        // The pages and the panel are registered before Montar, because the rows name them as
        // their places. They carry the role Consulta, and enabling is left to the loop below.
        FConstrutor->Paginas(FPaginas, TPapelConteiner::Consulta);
        FConstrutor->Conteiner(QStringLiteral("Pn_Observacoes"), lObservacoes, lColuna, 0, TPapelConteiner::Consulta);
        FConstrutor->Fonte(QString(), FNotaItem);
        FConstrutor->Montar();
        TPZ_Interface::FinalizarLotesDataSource();
        // The button is wired by hand here and tests its own state, so a click handler reached
        // while the button is disabled clears nothing.
        if (auto *b = qobject_cast<TButton *>(Controle(QStringLiteral("Btn_LimparInfoUnidTrib"))))
            b->OnClick = [this, b](QObject *) {
                if (b->isEnabled())
                    Btn_LimparInfoUnidTribClick();
            };
        // Connected after Montar, so filling the combo during the build does not reach the
        // handler, which looks up three other controls without testing them for null. Using the
        // form as context ends the connection with it.
        if (auto *k = qobject_cast<QComboBox *>(Controle(QStringLiteral("DBCmbBox_CredPreTipo"))))
            connect(k, &QComboBox::currentTextChanged, this, [this] { DBCmbBox_CredPreTipoChange(); });
        // Takes the larger value in each direction: a minimum of 760 by 560 with a hint of 900 by
        // 500 becomes 900 by 560. It runs after the build, when the hint already includes the
        // controls.
        setMinimumSize(minimumSize().expandedTo(sizeHint()));
    }
    TMov_NotaFiscal *lNota = FNotaItem->Nota();
    const bool lManual = pFiscalCalculo != 0;
    // Opens the R rows in automatic calculation as well. With pEdicao true, pFiscalCalculo 0 and
    // kind 2, the deferral rate DBEd_RTC_CBS_DIF_P can be typed, while its amount
    // DBEd_RTC_CBS_DIF_V, an M row, stays closed.
    const bool lRtc2 = lNota && lNota->Campo(QStringLiteral("LKP_TP_RTC"))->AsInteger() == 2;
    // The Simples Nacional credit: an item of CSOSN 101 outside a sale, or a
    // Simples Nacional company in manual calculation.
    const bool lSimples = lNota && GSysCfg() &&
                          GSysCfg()->Empresa(lNota->Campo(QStringLiteral("FK_EMPRESA"))->AsInteger())->RegimeApuracaoICMS ==
                              CadRegICMS_SIMPLES_NACIONAL;
    // Either path is enough. An item with CSOSN 101 on an invoice whose LKP_TP_TIPO is not 0
    // qualifies in any calculation mode; otherwise the company must be under Simples Nacional and
    // pFiscalCalculo exactly 1, which is narrower than lManual. The code is trimmed first, so
    // padding in the field does not spoil the comparison.
    const bool lCredito =
        (FNotaItem->Campo(QStringLiteral("CSOSN"))->AsString().trimmed() == QLatin1String("101") && lNota &&
         lNota->Campo(QStringLiteral("LKP_TP_TIPO"))->AsInteger() != 0) ||
        (lSimples && pFiscalCalculo == 1);
    // Read from the record for the starting state; while the dialog is open,
    // DBCmbBox_CredPreTipoChange follows the combo's text instead.
    const int lCredPresumido = FNotaItem->Campo(QStringLiteral("CREDPRESUMIDO_TIPO"))->AsInteger();
    for (const TControleTela &c : kControles) {
        // Pages and groups have no field and are skipped: disabling one would disable everything
        // inside it and override the rules of its children. Buttons have no field either, but they
        // do follow a rule.
        if (!*c.Campo && c.Tipo != TTipoControle::Botao)
            continue;
        // Starts closed, so Nunca and any value without a case leave the control disabled. Every
        // rule below also requires pEdicao, so with it false none of them opens anything.
        bool lPermite = false;
        switch (c.Tag) {
        case E: lPermite = pEdicao; break;
        case M: lPermite = pEdicao && lManual; break;
        case R: lPermite = pEdicao && (lManual || lRtc2); break;
        case TRegra::S: lPermite = pEdicao && lCredito; break;
        // A kind other than 0 opens the code and the percentage, but the amount needs kind 2. With
        // kind 1 the first two are open and the amount is closed; with kind 0 all three are
        // closed.
        case C: lPermite = pEdicao && lCredPresumido != 0; break;
        case V: lPermite = pEdicao && lCredPresumido == 2; break;
        default: break;
        }
        // Memos carry no Tag and would be switched off here; their state is set separately below.
        if (c.Tipo != TTipoControle::Memo)
            Controle(QLatin1String(c.Nome))->setEnabled(lPermite);
    }
    // The observations: editable memos in manual calculation, the general one read-only in automatic.
    Controle(QStringLiteral("Pn_Manual"))->setVisible(lManual);
    // Exactly one of the two panels is visible, and they show different fields: the manual one the
    // two separate observations, the automatic one INFO_GERAL.
    Controle(QStringLiteral("Pn_Automatico"))->setVisible(!lManual);
    // Enabled and read-only are set together from pEdicao, so outside editing these two memos are
    // both greyed and closed to typing.
    for (const char *m : {"DBMm_Observacao", "DBMm_ObservacaoFiscal"}) {
        Controle(QLatin1String(m))->setEnabled(pEdicao);
        SomenteLeitura(Controle(QLatin1String(m)), !pEdicao);
    }
    Controle(QStringLiteral("DBMm_InfoGeral"))->setEnabled(pEdicao);
    // Read-only even while editing, but enabled then, so that a long text can still be scrolled,
    // selected and copied.
    SomenteLeitura(Controle(QStringLiteral("DBMm_InfoGeral")), true);
    // Hides the tab without removing the page: its controls still exist, and the loop above has
    // set their state like that of the others.
    FPaginas->setTabVisible(FPaginas->indexOf(Controle(QStringLiteral("TabSht_RTC"))), pReforma);
    // Each call starts on the first page, so the hidden tax-reform page is not left as the current
    // one.
    FPaginas->setCurrentIndex(0);
}

// Clears the taxable unit alone; the taxable quantity, unit price and EAN in the same group keep
// their values.
void TfMov_NotaFiscalItemOutrasInfo::Btn_LimparInfoUnidTribClick()
{
    // Without a record there is no field to clear, and starting an edit would make no sense.
    if (FNotaItem->DtSet()->IsEmpty())
        return;
    const TDataSetState s = FNotaItem->DtSet()->State();
    // The item is put into edit before its field changes. One already in edit or insert is left as
    // it is, so changes under way are kept.
    if (s != dsEdit && s != dsInsert)
        FNotaItem->Editar();
    FNotaItem->Campo(QStringLiteral("FK_UNIDADE_TRIB"))->Clear();
    // An index of -1 leaves the combo with nothing selected, so the screen matches the emptied
    // field at once.
    if (auto *k = qobject_cast<QComboBox *>(Controle(QStringLiteral("DBCmbBox_UnidadeTrib"))))
        k->setCurrentIndex(-1);
}

// Applies the C and V rules of SetDados again when the kind changes, so the fields open or close
// without waiting for the record. Here the text is compared, not the code, so the words "Nenhum"
// and "Manual" have to match the list's texts exactly.
void TfMov_NotaFiscalItemOutrasInfo::DBCmbBox_CredPreTipoChange()
{
    auto *k = qobject_cast<QComboBox *>(Controle(QStringLiteral("DBCmbBox_CredPreTipo")));
    // The combo is an E row, so its enabled state stands for the edit mode given to SetDados. In a
    // read-only dialog a change of text, such as one coming from the record, therefore opens
    // nothing.
    const bool lHabilitado = k && k->isEnabled();
    // Without the combo the text is empty, which differs from "Nenhum"; lHabilitado is what keeps
    // the fields closed in that case.
    const QString t = k ? k->currentText() : QString();
    Controle(QStringLiteral("DBEd_CredPresCodigo"))->setEnabled(lHabilitado && t != QLatin1String("Nenhum"));
    Controle(QStringLiteral("DBEd_CredPresPercentual"))->setEnabled(lHabilitado && t != QLatin1String("Nenhum"));
    // The amount opens for "Manual" alone. Any other kind except "Nenhum" leaves the code and the
    // percentage open and this field closed.
    Controle(QStringLiteral("DBEd_CredPresValor"))->setEnabled(lHabilitado && t == QLatin1String("Manual"));
}
