/*
 * Describes controls of the invoice screen as compile-time rows, each giving a control's name, its
 * kind, the container it sits in and, for fields, the dataset column behind it. A container comes
 * before the rows that name it in .Pagina, as Pn_Importacao does here. Rows with .MesmaLinha
 * continue the current line and the others start a new one, so the import panel takes four lines,
 * starting at quantity, CST ICMS, CST IPI and II base. The form's code later shows, hides and
 * enables these controls by name. Designated initializers must keep the member order of
 * TControleTela.
 */
#pragma once
#include <array>

#include "ui/cadastro/TDescricaoTela.h"
#include "TPZ_Fiscal.h"

// The invoice screen's item panels (the normal one and the one of import
// invoices, shown in turn by the invoice's order-type kind), the tax-reform and
// import footers and the reform fields of "Outras Informações".
namespace NotaFiscalLayout {

// The option lists the item panels share: CSOSN codes, and one tax's situations, each as code - description.
TItensTela Csosn(TBaseSistema *);
// Takes the tax as its argument, so it cannot be put straight into .Itens, where the rows place
// functions that receive the system. Another tax's combo needs a small wrapper like CstIpi. The
// list holds one entry per two-character code, even when several situation texts share that code,
// and the code itself is the first half of the pair, the full text the second.
TItensTela Cst(TTributo pTributo);
// Has the same signature as Csosn, so both fit .Itens and the import panel's two combos can name
// them directly. The system argument is not used by either; it is there for the signature.
TItensTela CstIpi(TBaseSistema *);

using T = TTipoControle;

// Between the item's product line and its folded tax groups.
inline constexpr auto kPaineisItem = std::to_array<TControleTela>({
    {.Nome = "Pn_ItensPadrao", .Tipo = T::Grupo, .Pagina = "GrBox_Item"},
    {.Nome = "Pn_Importacao", .Tipo = T::Grupo, .Pagina = "GrBox_Item"},
    {.Nome = "DBEd_Imp_Qtde", .Caption = "Qtde", .Campo = "QUANTIDADE", .Tipo = T::Moeda, .Tamanho = 10,
     .Fonte = "Itens", .Pagina = "Pn_Importacao", .Decimais = 4},
    {.Nome = "DBEd_Imp_VlUnitario", .Caption = "Vl. Unit.", .Campo = "VALOR_UNITARIO", .Tipo = T::Moeda, .Tamanho = 12,
     .Fonte = "Itens", .Pagina = "Pn_Importacao", .MesmaLinha = true, .Decimais = 4},
    {.Nome = "DBEd_Imp_TotalBruto", .Caption = "Total Bruto", .Campo = "TOTAL_ITEM", .Tipo = T::Moeda, .Tamanho = 12,
     .Fonte = "Itens", .Pagina = "Pn_Importacao", .MesmaLinha = true, .SomenteLeitura = true},
    {.Nome = "DBEd_Imp_Adicao", .Caption = "Adição", .Campo = "IMP_ADICAO", .Tipo = T::Numero, .Tamanho = 6,
     .Fonte = "Itens", .Pagina = "Pn_Importacao", .MesmaLinha = true},
    {.Nome = "DBEd_Imp_Sequencia", .Caption = "Sequencia", .Campo = "IMP_SEQUENCIA", .Tipo = T::Numero, .Tamanho = 6,
     .Fonte = "Itens", .Pagina = "Pn_Importacao", .MesmaLinha = true},
    {.Nome = "DBEd_Imp_VlSiscomex", .Caption = "Siscomex", .Campo = "SISCOMEX_VALOR", .Tipo = T::Moeda, .Tamanho = 10,
     .Fonte = "Itens", .Pagina = "Pn_Importacao", .MesmaLinha = true},
    {.Nome = "DBEd_Imp_CST_ICMS", .Caption = "CST ICMS", .Campo = "LKP_SITUACAO_TRIB", .Tamanho = 4, .Fonte = "Itens",
     .Pagina = "Pn_Importacao"},
    {.Nome = "DBCmbBox_Imp_CSOSN", .Caption = "CSOSN", .Campo = "CSOSN", .Tipo = T::Combo, .Fonte = "Itens",
     .Pagina = "Pn_Importacao", .MesmaLinha = true, .Itens = Csosn},
    {.Nome = "DBEd_Imp_BCIcms", .Caption = "Bc. ICMS", .Campo = "ICMS_BASE", .Tipo = T::Moeda, .Tamanho = 10,
     .Fonte = "Itens", .Pagina = "Pn_Importacao", .MesmaLinha = true},
    {.Nome = "DBEd_Imp_PercIcms", .Caption = "% ICMS", .Campo = "ICMS_PERCENTUAL", .Tipo = T::Moeda, .Tamanho = 6,
     .Fonte = "Itens", .Pagina = "Pn_Importacao", .MesmaLinha = true},
    {.Nome = "DBEd_Imp_RedICMS", .Caption = "Red. ICMS", .Campo = "ICMS_REDUCAO", .Tipo = T::Moeda, .Tamanho = 6,
     .Fonte = "Itens", .Pagina = "Pn_Importacao", .MesmaLinha = true},
    {.Nome = "DBEd_Imp_VlICMS", .Caption = "Vl. ICMS", .Campo = "ICMS_VALOR", .Tipo = T::Moeda, .Tamanho = 10,
     .Fonte = "Itens", .Pagina = "Pn_Importacao", .MesmaLinha = true},
    {.Nome = "DBCmbBox_IMP_CSTIPI", .Caption = "CST IPI", .Campo = "IPI_CST", .Tipo = T::Combo, .Fonte = "Itens",
     .Pagina = "Pn_Importacao", .Itens = CstIpi},
    {.Nome = "DBEd_Imp_BCIpi", .Caption = "Bc. IPI", .Campo = "IPI_BASE", .Tipo = T::Moeda, .Tamanho = 10,
     .Fonte = "Itens", .Pagina = "Pn_Importacao", .MesmaLinha = true},
    {.Nome = "DBEd_Imp_PercIPI", .Caption = "% IPI", .Campo = "IPI_PERCENTUAL", .Tipo = T::Moeda, .Tamanho = 6,
     .Fonte = "Itens", .Pagina = "Pn_Importacao", .MesmaLinha = true},
    {.Nome = "DBEd_Imp_VlIpi", .Caption = "Vl. IPI", .Campo = "IPI_VALOR", .Tipo = T::Moeda, .Tamanho = 10,
     .Fonte = "Itens", .Pagina = "Pn_Importacao", .MesmaLinha = true},
    {.Nome = "DBEd_Imp_VlIPIDevol", .Caption = "Vl. IPI Devol.", .Campo = "IPI_VALOR_DEVOL", .Tipo = T::Moeda,
     .Tamanho = 10, .Fonte = "Itens", .Pagina = "Pn_Importacao", .MesmaLinha = true},
    {.Nome = "DBEd_Imp_BCII", .Caption = "Bc II", .Campo = "II_BASE", .Tipo = T::Moeda, .Tamanho = 10,
     .Fonte = "Itens", .Pagina = "Pn_Importacao"},
    {.Nome = "DBEd_Imp_PercII", .Caption = "% II", .Campo = "II_PERCENTUAL", .Tipo = T::Moeda, .Tamanho = 6,
     .Fonte = "Itens", .Pagina = "Pn_Importacao", .MesmaLinha = true},
    {.Nome = "DBEd_Imp_VlII", .Caption = "Valor II", .Campo = "II_VALOR", .Tipo = T::Moeda, .Tamanho = 10,
     .Fonte = "Itens", .Pagina = "Pn_Importacao", .MesmaLinha = true},
    {.Nome = "DBEd_Imp_VlIOF", .Caption = "Valor IOF", .Campo = "IOF_VALOR", .Tipo = T::Moeda, .Tamanho = 10,
     .Fonte = "Itens", .Pagina = "Pn_Importacao", .MesmaLinha = true},
});

// After every other row: they only add to places made above.
constexpr auto Complementos(bool pReforma)
{
    // A function and not a constant because pReforma changes the rows, though not their number:
    // the array has the same twelve either way. With true, the IBS municipality shows and the
    // delivery date follows it on the same line. With false, the municipality is hidden and the
    // date starts its own line, so no gap is left before it. The totals carry no .Oculto of their
    // own; they depend on the one set on Pn_TotaisRTC. The two import totals ignore pReforma and
    // sit in Pn_RodapeImportacao, which must already exist when these rows are applied.
    return std::to_array<TControleTela>({
        // "Outras Informações [Alt + O]": where the IBS falls due, and the expected delivery.
        {.Nome = "GrpBox_Entrega", .Tipo = T::Grupo, .Pagina = "TbSht_OutrasInformacoes"},
        {.Nome = "DBBtnEd_RTC_Mun", .Caption = "Mun. Fato Gerador IBS", .Campo = "cMUNFGIBS", .Tipo = T::BotaoEdit,
         .Tamanho = 8, .Pagina = "GrpBox_Entrega", .Pesquisa = "CidadeRtc", .NomeTexto = "DBLbl_RTC_Mun",
         .CampoTexto = "LKP_cMUNFGIBS", .Oculto = !pReforma},
        {.Nome = "DBEd_DtPrevEntrega", .Caption = "Dt. Prev. Entrega", .Campo = "dPrevEntrega", .Tipo = T::Data,
         .Pagina = "GrpBox_Entrega", .MesmaLinha = pReforma},
        // The tax-reform totals, in the totals footer.
        {.Nome = "Pn_TotaisRTC", .Tipo = T::Grupo, .Pagina = "Pn_Rodape", .Oculto = !pReforma},
        {.Nome = "DBEd_RTC_TOTAL_CBS", .Caption = "CBS", .Campo = "TOTAL_CBS", .Tipo = T::Moeda, .Tamanho = 10,
         .Pagina = "Pn_TotaisRTC"},
        {.Nome = "DBEd_RTC_TOTAL_IBS_UF", .Caption = "IBS UF", .Campo = "TOTAL_IBS_UF", .Tipo = T::Moeda, .Tamanho = 10,
         .Pagina = "Pn_TotaisRTC", .MesmaLinha = true},
        {.Nome = "DBEd_RTC_TOTAL_IBS_MUN", .Caption = "IBS Mun.", .Campo = "TOTAL_IBS_MUN", .Tipo = T::Moeda,
         .Tamanho = 10, .Pagina = "Pn_TotaisRTC", .MesmaLinha = true},
        {.Nome = "DBEd_RTC_TOTAL_IBS", .Caption = "IBS (UF+Mun)", .Campo = "TOTAL_IBS", .Tipo = T::Moeda, .Tamanho = 10,
         .Pagina = "Pn_TotaisRTC", .MesmaLinha = true},
        {.Nome = "DBEd_RTC_TOTAL_IS", .Caption = "IS", .Campo = "TOTAL_IS", .Tipo = T::Moeda, .Tamanho = 10,
         .Pagina = "Pn_TotaisRTC", .MesmaLinha = true},
        {.Nome = "DBEd_RTC_TOTAL_BASE", .Caption = "Base RTC", .Campo = "TOTAL_RTC_BS", .Tipo = T::Moeda, .Tamanho = 10,
         .Pagina = "Pn_TotaisRTC", .MesmaLinha = true},
        // The import footer's invoice totals, beside the other-tax ones.
        {.Nome = "DBEd_TotalMarinhaMercante", .Caption = "Mar. Mercante", .Campo = "TOTAL_OUTRAS_MARINHA_MERCANTE",
         .Tipo = T::Moeda, .Tamanho = 10, .Pagina = "Pn_RodapeImportacao", .MesmaLinha = true},
        {.Nome = "DBEd_TotalAntiDumping", .Caption = "Anti Dumping", .Campo = "TOTAL_OUTRAS_ANTIDUMPING",
         .Tipo = T::Moeda, .Tamanho = 10, .Pagina = "Pn_RodapeImportacao", .MesmaLinha = true},
    });
}

}  // namespace NotaFiscalLayout
