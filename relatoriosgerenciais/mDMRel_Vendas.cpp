/*
 * Builds the SQL of the sales reports and passes it, with its labels, to the layouts that are
 * previewed or exported. A builder checks that its statement can take the filters that are set,
 * turns them into one condition text, adds the return rule and its own conditions, and leaves the
 * statement bound in the query. Most builders do this through MontarPedido; a few run the same
 * steps themselves. MontarFiltro clears the shared condition text, so it runs first and the rest
 * appends. Conditions refer to SQL aliases, so a statement and its filters must agree on them. The
 * operations build first and then fetch the layout, whose text handlers copy the date type and
 * status when attached.
 */
#include "relatoriosgerenciais/mDMRel_Vendas.h"

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TPZ_DataBase.h"
#include "TPZ_String.h"
#include "reports/TRelCorpo.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "pedido/uT_Pedido.h"
#include "reports/TRelItem.h"
#include "reports/TRelatorio.h"
#include "rtl/SysUtils.h"
#include "uT_TipoComumException.h"

namespace {

// Labels and messages carry accents ("Digitação"), so the literals are decoded as UTF-8 and the
// source has to stay saved in that encoding.
QString S(const char *p)
{
    return QString::fromUtf8(p);
}

// An amount of the order, negative when the order kind is not a sale (a return).
QString Assinado(const char *pColuna, const char *pAlias = "Ped")
{
    // Relies on the statement joining TIPO_PEDIDO as TpPed and on :TIPO_VEND, which
    // ParametrosPedido binds to 0. A return with TOTAL_PRODUTO 80 comes out as -80, so plain sums
    // in a layout already net the returns. A null amount stays null under either sign.
    return QStringLiteral("(case when TpPed.TIPO = :TIPO_VEND then %1.%2 else %1.%2 * -1 end)")
        .arg(S(pAlias), S(pColuna));
}

// Exchange and loyalty vouchers taken in as payment for the order, read only when they
// are deducted: a grouped derived table would be built for every order of the period.
const char *const kTrocaValor =
    "(case when :TROCA = 'S' then coalesce((select sum(CX.VALOR) from CAIXA_ITEM CX\n"
    "  inner join TIPO_PAGAMENTO TpPag on (TpPag.ID = CX.FK_TIPO_PAGAMENTO)\n"
    "  where CX.FK_PEDIDO = Ped.ID and CX.ENTRADA_SAIDA = :ENTRADA and\n"
    "  (TpPag.TIPO = :TROCA_DEVOLUCAO or TpPag.TIPO = :FIDELIDADE)), 0) else 0 end)";

// The same per order, for the seller summary's sums.
const char *const kJuncaoTroca =
    "left join (select CX.FK_PEDIDO, coalesce(sum(CX.VALOR), 0) as VALOR from CAIXA_ITEM CX\n"
    "  left join TIPO_PAGAMENTO TpPag on (TpPag.ID = CX.FK_TIPO_PAGAMENTO)\n"
    "  where (CX.ENTRADA_SAIDA = :ENTRADA) and (TpPag.TIPO = :TROCA_DEVOLUCAO or TpPag.TIPO = :FIDELIDADE)\n"
    "  group by CX.FK_PEDIDO) Troca on (Troca.FK_PEDIDO = Ped.ID)\n";

// The status and model tests sit in the join conditions, not in a where, so an order without a
// printed invoice stays in the report with an empty number. MontarPedido searches the statement
// for :STATUSIMPRESSAO to decide whether to bind it, so the parameter's name is tied to that
// search.
const char *const kJuncaoNotas =
    "left join NOTA_FISCAL NFE on (NFE.FK_PEDIDO = Ped.ID and NFE.STATUS = :STATUSIMPRESSAO and "
    "NFE.MODELO_DOC_FISCAL in (0, 24))\n"
    "left join NOTA_FISCAL NFCESAT on (NFCESAT.FK_PEDIDO = Ped.ID and NFCESAT.STATUS = :STATUSIMPRESSAO and "
    "NFCESAT.MODELO_DOC_FISCAL in (32, 33))\n";
// Supplies the alias T that FiltroTerminal tests. T.STATUS = 0 belongs to the join, so an order
// without a terminal, or whose terminal has another status, is still listed while no terminal is
// asked for.
const char *const kJuncaoTerminal = "left join TERMINAL T on (PED.FK_TERMINAL = T.ID and T.STATUS = 0)\n";
// Gives the aliases that the shared pieces count on: Ped and Cad for MontarFiltro, TpPed for
// Assinado and RegraDevolucao. Being inner joins, they drop an order whose customer or order kind
// has no row.
const char *const kJuncaoPedido =
    "from PEDIDO Ped\n"
    "inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)\n"
    "inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)\n";
// Follows the date type that also picks the period's column: 0 shows the issue date, anything else
// the exit date. Several statements order by column 2 and count on this expression standing there.
const char *const kData = "(case when :Data = 0 then Ped.DATA_EMISSAO else Ped.DATA_SAIDA_ENTRADA end) as Data";
// Needs kJuncaoNotas in the same statement. A number from models 0 and 24 wins; one from models 32
// and 33 shows when the first join found nothing.
const char *const kNroNota = "coalesce(NFE.NRO_NOTA, NFCESAT.NRO_NOTA) as NRO_NOTA";

// The signed totals most order statements carry; pSt adds the signed ST.
QString Totais(bool pBruto)
{
    // Each amount gets its sign separately, so later arithmetic on them works for sales and
    // returns alike. The select list ends without a comma or line break; the caller adds what
    // follows.
    QString s = Assinado("TOTAL_PRODUTO") + QStringLiteral(" as TOTAL_PRODUTO, ") + Assinado("TOTAL_DESCONTO") +
                QStringLiteral(" as TOTAL_DESCONTO, ") + Assinado("TOTAL_ACRESCIMO") +
                QStringLiteral(" as TOTAL_ACRESCIMO,\n");
    // The gross total is products less discount plus surcharge, each already signed. A return of
    // 100 with discount 10 and surcharge 5 gives -100 + 10 - 5 = -95, the exact opposite of the
    // same sale.
    if (pBruto)
        s += QStringLiteral("(") + Assinado("TOTAL_PRODUTO") + QStringLiteral(" - ") + Assinado("TOTAL_DESCONTO") +
             QStringLiteral(" + ") + Assinado("TOTAL_ACRESCIMO") + QStringLiteral(") as TOTAL_BRUTO,\n");
    // The vouchers come off the signed order total: 200 with 50 paid in vouchers shows
    // TOTAL_PEDIDO 150 and TROCA_VALOR 50. With :TROCA other than 'S' the voucher expression is 0
    // and the total stays 200.
    s += QStringLiteral("(") + Assinado("TOTAL_PEDIDO") + QStringLiteral(" - ") + S(kTrocaValor) +
         QStringLiteral(") as TOTAL_PEDIDO, ") + S(kTrocaValor) + QStringLiteral(" as TROCA_VALOR");
    return s;
}

// The parameters of the order statements.
std::map<QString, Variant> ParametrosPedido(int pDataTipo, bool pNotas)
{
    // TROCA is not in this set: it depends on the return rule, so the caller adds what
    // RegraDevolucao returns. A name that the statement does not use does no harm, because
    // Preparar binds just those it finds. TIPO_VEND 0 is the order kind that Assinado counts as
    // positive.
    std::map<QString, Variant> p{{S("Data"), Variant(qint32(pDataTipo))},
                                 {S("TIPO_VEND"), Variant(qint32(0))},
                                 {S("ENTRADA"), Variant(qint32(0))},
                                 {S("TROCA_DEVOLUCAO"), Variant(qint32(8))},
                                 {S("FIDELIDADE"), Variant(qint32(21))}};
    // Wanted where the statement joins invoices by status; callers without that join pass false.
    if (pNotas)
        p[S("STATUSIMPRESSAO")] = Variant(qint32(1));
    return p;
}

// An empty condition must not leave a bare "Where" behind, so the keyword appears together with
// its text. The statement before it must therefore have no where of its own and must end where one
// may follow.
QString Onde(const QString &pFiltro, const QString &pOrdem)
{
    return (pFiltro.isEmpty() ? QString() : QStringLiteral("\nWhere ") + pFiltro) + QStringLiteral("\n") + pOrdem;
}

// "1500,5" and "1.500,5" as a number for SQL ("1500.5"); the text itself when it is none.
QString ValorSQL(const QString &pValor)
{
    // A comma marks the typed form with decimal comma, and just then are dots taken as thousands
    // separators: "1.500,5" loses its dot, becomes "1500,5" and then "1500.5". Without a comma a
    // dot is kept as the decimal point, so "12.5" stays 12.5.
    QString v = pValor.trimmed();
    if (v.contains(QLatin1Char(',')))
        v.remove(QLatin1Char('.'));
    return v.replace(QLatin1Char(','), QLatin1Char('.'));
}

}  // namespace

namespace TextosVendas {

// The position in the list is the status filter's value: TextoStatus and Relatorio index it with
// FStatus. A new status has to be placed at the index of its RelSt_ constant, or the labels name
// the wrong one. The list is built once and handed out by reference.
const QStringList &RelatorioStatus()
{
    static const QStringList l{S("Todos"),   S("Somente Baixados / Faturados"), S("Somente Abertos / Digitação"),
                               S("Baixado"), S("Faturado"),
                               S("Aberto"),  S("Digitação"),
                               S("Cancelado")};
    return l;
}

// Indexed by FFiltroValorPedido, which FiltroValor also casts to TNumericoFiltro. The entries must
// keep that enumeration's order and stay in step with the connecting words in FiltroValor.
const QStringList &NumericoFiltro()
{
    static const QStringList l{S("Maior"), S("Maior Ou Igual"), S("Igual"), S("Menor Ou Igual"), S("Menor"),
                               S("Diferente")};
    return l;
}

}  // namespace TextosVendas

TDMRel_Vendas::TDMRel_Vendas(TComponent *AOwner, TAbsDataBase *pBase) : TDMRel_Padrao(AOwner, S("Pipe"), pBase)
{
}

// ---- shared pieces -------------------------------------------------------------------------

bool TDMRel_Vendas::TemPeriodo() const
{
    // A period counts when both ends are set and are in order; equal dates are accepted. A
    // half-filled or reversed period is treated as none, and since the filter, the check and the
    // label all ask here, they agree on that.
    return FDataIni != 0 && FDataFim != 0 && FDataIni <= FDataFim;
}

// Returns an empty text without a period, which callers test to decide whether a separator is
// needed.
QString TDMRel_Vendas::TextoPeriodo() const
{
    if (!TemPeriodo())
        return QString();
    return QStringLiteral("Período de ") + FormatDateTime(S("dd/mm/yyyy"), FDataIni) + QStringLiteral(" até ") +
           FormatDateTime(S("dd/mm/yyyy"), FDataFim);
}

// Turns the filters common to the sales reports into conditions on Ped, Cad, NF and ProEsp. It
// does not check that the statement has these aliases: ConferirFiltros must have passed first with
// the right set. Return rule, order value and terminal are left to other methods, because not
// every report handles them the same way.
void TDMRel_Vendas::MontarFiltro(QString &pFiltro) const
{
    // Whatever the text held is lost here, so a report adds its own conditions after this call.
    pFiltro.clear();
    // Maps the filter's status to the values stored in the order: settled or invoiced, for
    // example, becomes 2 or 4. RelSt_Todos has no row, so it adds no condition.
    static const struct {
        int Status;
        TArrayOfInteger Valores;
    } kStatus[] = {{RelSt_BaixadoFaturado, {2, 4}}, {RelSt_AbertoDigitacao, {0, 1}}, {RelSt_Baixado, {2}},
                   {RelSt_Faturado, {4}},           {RelSt_Aberto, {1}},           {RelSt_Digitacao, {0}},
                   {RelSt_Cancelado, {3}}};
    for (const auto &s : kStatus)
        if (s.Status == FStatus) {
            // A single value becomes an equality, several become a list condition.
            if (s.Valores.size() == 1)
                TPZ_DataBase::FiltraNro(pFiltro, S("Ped.STATUS"), double(s.Valores[0]), Igual);
            else
                TPZ_DataBase::FiltraNros(pFiltro, S("Ped.STATUS"), s.Valores);
        }
    // Not static like the table above, because it copies this object's filter values at each call.
    // An ID of 0 means no filter.
    const struct {
        qint32 Valor;
        const char *Coluna;
    } kIds[] = {{FEmpresa, "Ped.FK_EMPRESA"},   {FCliente, "Ped.FK_CADASTRO"}, {FFornecedor, "Ped.FK_FORNECEDOR"},
                {FUsuario, "Ped.FK_USUARIO_PED"}, {FVendedor, "Ped.FK_VENDEDOR"},
                {FVendedorExterno, "Ped.FK_VENDEDOR_EXTERNO"}};
    for (const auto &i : kIds)
        if (i.Valor != 0)
            TPZ_DataBase::FiltraNro(pFiltro, S(i.Coluna), double(i.Valor), Igual);
    if (!FSeuNroPedido.isEmpty())
        TPZ_DataBase::FiltraStr(pFiltro, S("Ped.SEU_NRO_PEDIDO"), FSeuNroPedido);
    if (!FNroPedido.isEmpty())
        TPZ_DataBase::FiltraStr(pFiltro, S("Ped.NRO_PEDIDO"), FNroPedido);
    // Most statements have no alias NF, as their invoice joins are called NFE and NFCESAT.
    // ConferirFiltros refuses this filter for them.
    if (FNroNfe != 0)
        TPZ_DataBase::FiltraNro(pFiltro, S("NF.NRO_NOTA"), double(FNroNfe), Igual);
    if (FRegiaoID != 0)
        TPZ_DataBase::FiltraNro(pFiltro, S("Cad.fk_regiao"), double(FRegiaoID), Igual);
    if (!FUFs.isEmpty()) {
        // The states are alternatives to one another, so they are gathered in a text of their own
        // first and enclosed in the parentheses of the exists. Their "or" then cannot loosen the
        // other conditions.
        QString lUFs;
        for (const QString &uf : FUFs)
            TPZ_DataBase::FiltraStr(lUFs, S("CE.UF"), uf, IgualA, false);
        // The address that counts is the one named by the order; an order that names none falls
        // back to the customer's address of type 0. As an exists it multiplies no rows when a
        // customer has several addresses. The replace just breaks the lines of a long state list.
        TPZ_DataBase::Filtro(pFiltro,
                             S("exists (select 1 from CADASTRO_ENDERECO CE where ((CE.ID = coalesce(Ped.FK_CADASTRO_"
                               "ENDERECO, 0)) or (Ped.FK_CADASTRO_ENDERECO is null and CE.TIPO_ENDERECO = 0 and "
                               "CE.FK_CADASTRO = Cad.ID)) and (\n") +
                                 lUFs.replace(S(" or  ("), S("\n or  (")) + QStringLiteral("))"));
    }
    if (!FMunicipios.isEmpty()) {
        QString lCodigos;
        // FMunicipios holds municipality codes, not row IDs, so the condition goes through the
        // municipality table. Unlike the state condition, it accepts a match on any address of the
        // customer, whichever one the order names.
        TPZ_DataBase::FiltraNros(lCodigos, S("IBGE.CODIGO_MUNICIPIO"), FMunicipios);
        TPZ_DataBase::Filtro(pFiltro, S("exists (select 1 from CADASTRO_ENDERECO CE inner join UF_MUNICIPIO_IBGE IBGE on "
                                        "(IBGE.ID = CE.FK_UF_MUNICIPIO_IBGE) where CE.FK_CADASTRO = Cad.ID and ") +
                                          lCodigos + QStringLiteral(")"));
    }
    // 0 is a real origin here, so the neutral value is 255.
    if (FOrigem != 255)
        TPZ_DataBase::FiltraNro(pFiltro, S("Ped.ORIGEM"), double(FOrigem), Igual);
    if (FSituacao != 0)
        TPZ_DataBase::FiltraNro(pFiltro, S("Ped.FK_PEDIDO_SITUACAO"), double(FSituacao), Igual);
    if (FRamoAtividade != 0)
        TPZ_DataBase::FiltraNro(pFiltro, S("Cad.FK_CAD_RAMO_ATIVIDADE"), double(FRamoAtividade), Igual);
    // Picks the column by date type, matching the date shown by kData. Any other type adds no
    // condition, which is why ConferirFiltros refuses such a type when a period is set.
    if (TemPeriodo()) {
        if (FDataTipo == DtVd3_Emissao)
            TPZ_DataBase::FiltraData(pFiltro, S("Ped.DATA_EMISSAO"), FDataIni, FDataFim);
        else if (FDataTipo == DtVd3_Saida)
            TPZ_DataBase::FiltraData(pFiltro, S("Ped.DATA_SAIDA_ENTRADA"), FDataIni, FDataFim);
    }
    if (FEspecificacao != 0)
        TPZ_DataBase::FiltraNro(pFiltro, S("ProEsp.ID"), double(FEspecificacao), Igual);
}

// pAliases is a set of bits naming the optional aliases that the report's statement offers: AlNF,
// AlCad and AlProEsp. Filters on the order itself need no bit. It throws before a statement is
// built, and it gathers the refused filters first so that one message names them together. A
// builder whose joins change has to change the bits it passes.
void TDMRel_Vendas::ConferirFiltros(int pAliases, const char *pTitulo) const
{
    // The operator learns which filter the report cannot take instead of meeting the
    // database's complaint about an unknown alias.
    QStringList lRecusados;
    if (FNroNfe != 0 && !(pAliases & AlNF))
        lRecusados << S("NroNfe");
    if (!(pAliases & AlCad)) {
        if (!FUFs.isEmpty())
            lRecusados << S("UFs");
        if (!FMunicipios.isEmpty())
            lRecusados << S("Municipios");
        if (FRegiaoID != 0)
            lRecusados << S("RegiaoID");
        if (FRamoAtividade != 0)
            lRecusados << S("RamoAtividade");
    }
    if (FEspecificacao != 0 && !(pAliases & AlProEsp))
        lRecusados << S("Especificacao");
    // A status outside the known range would match no row in MontarFiltro's table, and the report
    // would list every status without a word.
    if (FStatus < RelSt_Todos || FStatus > RelSt_Cancelado)
        lRecusados << S("Status");
    // Without this check MontarFiltro would add no date condition while the subtitle still printed
    // the period. It is tested before the collected filters are reported, so this message comes
    // first when both apply.
    if (FDataTipo > DtVd3_Saida && TemPeriodo())
        throw TExceptionValidacao(
            QStringLiteral("O tipo de período \"Data Pagamento  (Conta)\" não se aplica ao relatório \"%1\".")
                .arg(S(pTitulo)));
    // One refused filter and several need different Portuguese wording, hence two messages.
    if (lRecusados.size() == 1)
        throw TExceptionValidacao(
            QStringLiteral("O filtro %1 não se aplica ao relatório \"%2\".").arg(lRecusados.first(), S(pTitulo)));
    if (!lRecusados.isEmpty())
        throw TExceptionValidacao(QStringLiteral("Os filtros %1 não se aplicam ao relatório \"%2\".")
                                      .arg(lRecusados.join(S(", ")), S(pTitulo)));
}

// Does two things at once: it appends the order kinds to the filter and returns the value for
// :TROCA, so it has to run before the filter text is put into the statement. With
// TTrTp_PedidoDevVenda the kinds 0 and 2 are read and the returns lower the sums by their sign.
// With TTrTp_DescontaTrocaDev sales alone are read and 'S' switches on the voucher deduction. The
// two ways exclude each other.
QString TDMRel_Vendas::RegraDevolucao(QString &pFiltro) const
{
    if (FIncluirDevolucao == TTrTp_PedidoDevVenda)
        TPZ_DataBase::FiltraNros(pFiltro, S("TpPed.TIPO"), TArrayOfInteger{0, 2});
    else
        TPZ_DataBase::FiltraNro(pFiltro, S("TpPed.TIPO"), 0.0, Igual);
    return FIncluirDevolucao == TTrTp_DescontaTrocaDev ? S("S") : S("N");
}

// Adds the order value condition and returns the sentence for the subtitle; with no value typed it
// does neither. The comparison is on the stored PED.TOTAL_PEDIDO, before sign and vouchers, so a
// listed total can lie outside the limit asked for.
QString TDMRel_Vendas::FiltroValor(QString &pFiltro) const
{
    if (FValorPedido.isEmpty())
        return QString();
    // Guards the cast and the two list lookups below, which take this value as an index without
    // another check.
    if (FFiltroValorPedido < Maior || FFiltroValorPedido > Diferente)
        throw TExceptionErroInterno(S("FiltroValorPedido nao esperado no Case na Unit mDMRel_Vendas"));
    TPZ_DataBase::FiltraNro(pFiltro, S("PED.TOTAL_PEDIDO"), ValorSQL(FValorPedido),
                            static_cast<TNumericoFiltro>(FFiltroValorPedido));
    // The word that Portuguese puts after each comparison, by the same index as NumericoFiltro.
    // Index 1 with "1500,5" gives "Pedidos com Valor Total Maior Ou Igual a 1500,5"; index 0 gives
    // "Maior que". The label keeps the value as typed, while the condition uses the converted one.
    static const char *const kLigacao[] = {" que ", " a ", " a ", " a ", " que ", " de "};
    return QStringLiteral("Pedidos com Valor Total ") + TextosVendas::NumericoFiltro().at(FFiltroValorPedido) +
           S(kLigacao[FFiltroValorPedido]) + FValorPedido;
}

// Kept out of MontarFiltro because the alias T exists just in statements that include
// kJuncaoTerminal; a builder calls this when its statement has that join.
void TDMRel_Vendas::FiltroTerminal(QString &pFiltro) const
{
    if (FNroTerminal != 0)
        TPZ_DataBase::FiltraNro(pFiltro, S("T.COD_TERMINAL"), double(FNroTerminal), Igual);
}

// Column 2 of the summary statements is the date that kData selects, so a statement using this
// ordering must keep it second. The order number settles ties in both orderings.
QString TDMRel_Vendas::OrdemResumo() const
{
    return FOrdem == TpOrdMaiorVenda ? S("Order by TOTAL_PEDIDO desc,Ped.NRO_PEDIDO") : S("Order by 2,Ped.NRO_PEDIDO");
}

QString TDMRel_Vendas::TextoStatus(const QString &pSubTitulo) const
{
    const QString lStatus = TextosVendas::RelatorioStatus().value(FStatus);
    return pSubTitulo.isEmpty() ? QStringLiteral("Status: ") + lStatus : pSubTitulo + QStringLiteral(" - Status: ") + lStatus;
}

QString TDMRel_Vendas::PeriodoEStatus() const
{
    return TextoStatus(TextoPeriodo());
}

// A report over all companies has no company name, so the label receives an empty text.
QString TDMRel_Vendas::NomeEmpresa()
{
    return FEmpresa != 0 ? Procurar(FEmpresa, S("CADASTRO"), S("FANTASIA")) : QString();
}

// An empty label name means that the layout's label is not set here. Builders use this when they
// compose the subtitle later or have no such label.
void TDMRel_Vendas::Rotulos(const QString &pLayout, const QString &pSubTitulo, const QString &pTextoSub,
                            const QString &pEmpresa)
{
    if (!pEmpresa.isEmpty())
        SetRotulo(pLayout, pEmpresa, NomeEmpresa());
    if (!pSubTitulo.isEmpty())
        SetRotulo(pLayout, pSubTitulo, pTextoSub);
}

// The statement goes in first, since its parameters can be looked up just afterwards. Parameters
// absent from the statement are skipped, which lets callers pass one common set; a misspelt name
// is therefore skipped silently as well.
void TDMRel_Vendas::Preparar(const QString &pSQL, const std::map<QString, Variant> &pParametros)
{
    PrepararSQL(pSQL);
    for (const auto &[lNome, lValor] : pParametros)
        if (Query()->FindParam(lNome))
            Query()->ParamByName(lNome).SetValue(lValor);
}

// Returns the layout with its text handlers attached. The handlers keep the date type and status
// of the first call for that layout, so the filters have to be final by then; changing them later
// on the same object does not reach the printed texts.
TRelatorio &TDMRel_Vendas::Relatorio(const QString &pNome)
{
    TRelatorio &r = Layout(S("vendas/") + pNome);
    // The handlers are attached once per layout. A builder may already have fetched it, as
    // MontarSQLGrupoClientes does before its operation asks again.
    if (FLigados.contains(pNome))
        return r;
    FLigados << pNome;
    // The handlers run while the pages are laid out, perhaps on the viewer's thread:
    // they read only what was fixed before the hand-over.
    const int lDataTipo = FDataTipo;
    const QString lStatus = TextosVendas::RelatorioStatus().value(FStatus);
    // Layout items are found by a prefix and a number from 1 to 4, such as DataGetText1. Names
    // that a layout lacks, or that are no text items, are passed over, so one set of handlers
    // serves all layouts. A fifth item would need the loop extended.
    const auto Ligar = [&r](const char *pPrefixo, TRelGetTextEvent e) {
        for (int i = 1; i <= 4; ++i)
            if (auto *t = dynamic_cast<TRelTexto *>(r.ItemPorNome(S(pPrefixo) + QString::number(i))))
                t->OnGetText = e;
    };
    // For another date type the text from the layout is left as it is.
    Ligar("DataGetText", [lDataTipo](TRelTexto *, QString &Text) {
        if (lDataTipo == DtVd3_Emissao)
            Text = S("Dt. Emissão");
        else if (lDataTipo == DtVd3_Saida)
            Text = S("Dt. Saida");
    });
    Ligar("StatusOnGetText", [lStatus](TRelTexto *, QString &Text) { Text = lStatus; });
    // The field prints the stored status number and the handler swaps in its name. Text that is
    // not a number stays, and a number without a name stays as the number, so nothing is blanked.
    Ligar("StatusGetText", [](TRelTexto *, QString &Text) {
        bool lOk = false;
        const int n = Text.trimmed().toInt(&lOk);
        if (lOk)
            Text = PedidoTextos::Status().value(n, Text);
    });
    // The same conversion for invoice statuses, which have their own list of names.
    Ligar("StatusNotaGetText", [](TRelTexto *, QString &Text) {
        bool lOk = false;
        const int n = Text.trimmed().toInt(&lOk);
        if (lOk)
            Text = NotaFiscalTextos::Status().value(n, Text);
    });
    return r;
}

// The common path of the order reports: check, filter, return rule, extra conditions, statement,
// parameters and labels, in that order. pSQL must end before its where, and pAliases must describe
// its joins. pExtras receives the filter text after the shared conditions and may append to it.
// The finished statement is returned and also stays in the query.
QString TDMRel_Vendas::MontarPedido(const char *pLayout, const char *pTitulo, int pAliases, const QString &pSQL,
                                    const QString &pOrdem, const char *pSubTitulo, const char *pEmpresa, bool pStatus,
                                    const std::function<void(QString &)> &pExtras)
{
    ConferirFiltros(pAliases, pTitulo);
    QString f;
    MontarFiltro(f);
    // Reads the need for the invoice status from the statement itself, so callers do not have to
    // say whether they join invoices.
    auto p = ParametrosPedido(FDataTipo, pSQL.contains(S(":STATUSIMPRESSAO")));
    // This call also appends the order kinds to f, so it cannot move below the composition of the
    // statement.
    p[S("TROCA")] = Variant(RegraDevolucao(f));
    if (pExtras)
        pExtras(f);
    const QString lSQL = pSQL + Onde(f, pOrdem);
    Preparar(lSQL, p);
    Rotulos(S(pLayout), S(pSubTitulo), pStatus ? PeriodoEStatus() : TextoPeriodo(), S(pEmpresa));
    return lSQL;
}

// ---- summary reports -----------------------------------------------------------------------

namespace {

// Assembles the four summary variants from shared pieces, with the ID first and the date second,
// as OrdemResumo needs. Columns and joins depend on the same letter: a column added for one
// variant needs its join under the same condition.
QString SqlAnalitico(char pModelo)
{
    // A: the reference; B without FCP, freight, gross total and terminal; C with the
    // account situation and the external seller; D the tax-reform amounts.
    const bool A = pModelo == 'A', B = pModelo == 'B', C = pModelo == 'C', D = pModelo == 'D';
    QString s = QStringLiteral("select Ped.ID, ") + S(kData) +
                QStringLiteral(", Ped.DATA_EMISSAO, Ped.NRO_PEDIDO, Ped.FK_CADASTRO, Ped.TOTAL_IPI, "
                               "Ped.TOTAL_SUBS_TRIB_VALOR,\n");
    if (A || D)
        s += QStringLiteral("Ped.TOTAL_FCP_ST_VALOR, ");
    if (A)
        s += QStringLiteral("Ped.TOTAL_FRETE, ");
    if (D)
        s += QStringLiteral("Ped.TOTAL_ICMS, Ped.TOTAL_CBS, Ped.TOTAL_IBS_MUN, Ped.TOTAL_IBS_UF, ");
    s += QStringLiteral("Cad.RAZAO_SOCIAL as LKP_CLIENTE,\n");
    // Here the printed surcharge also takes in freight and insurance, which are coalesced because
    // one null would empty the whole sum. With surcharge 5, freight 20 and insurance 3 a sale
    // shows 28. The gross total leaves both out: products 100 less discount 10 plus surcharge 5 is
    // 95.
    if (D) {
        s += Assinado("TOTAL_PRODUTO") + QStringLiteral(" as TOTAL_PRODUTO, ") + Assinado("TOTAL_DESCONTO") +
             QStringLiteral(" as TOTAL_DESCONTO,\n(coalesce(Ped.TOTAL_FRETE, 0) + coalesce(Ped.TOTAL_SEGURO, 0) + ") +
             Assinado("TOTAL_ACRESCIMO") + QStringLiteral(") as TOTAL_ACRESCIMO,\n(") + Assinado("TOTAL_PRODUTO") +
             QStringLiteral(" - ") + Assinado("TOTAL_DESCONTO") + QStringLiteral(" + ") + Assinado("TOTAL_ACRESCIMO") +
             QStringLiteral(") as TOTAL_BRUTO,\n(") + Assinado("TOTAL_PEDIDO") + QStringLiteral(" - ") +
             S(kTrocaValor) + QStringLiteral(") as TOTAL_PEDIDO, ") + S(kTrocaValor) + QStringLiteral(" as TROCA_VALOR");
    } else {
        s += Totais(!B);
    }
    // The order of the cases decides. No account gives an empty text, a zero balance 'LIQUIDADO'.
    // 'VENCIDO' needs the latest due date among parcels whose status is not 2 to have passed, so
    // one such parcel still to come prevents it. After that, any amount paid gives 'PARCIAL LIQ.'.
    // A partly paid account whose open parcels are all past due thus shows 'VENCIDO'. With no such
    // parcel the date is null and the test falls through.
    if (C)
        s += QStringLiteral(
            ",\n(case when not exists (select 1 from CONTA C where C.FK_PEDIDO = Ped.ID) then ''\n"
            " when (select sum(C.SALDO) from CONTA C where C.FK_PEDIDO = Ped.ID) = 0 then 'LIQUIDADO'\n"
            " when (select max(CPA.DATA_VENCIMENTO) from CONTA C inner join CONTA_PARCELA CPA on (CPA.FK_CONTA = C.ID)"
            " where C.FK_PEDIDO = Ped.ID and CPA.STATUS <> 2) < current_date then 'VENCIDO'\n"
            " when (select sum(C.TOTAL_PAGO) from CONTA C where C.FK_PEDIDO = Ped.ID) <> 0 then 'PARCIAL LIQ.'\n"
            " else 'EM ABERTO' end) as SITUACAO_CONTA");
    s += QStringLiteral(",\nTpPed.DESCRICAO, TpPed.TIPO, ") + S(kNroNota);
    // Variant D carries the seller's ID alone and so does without the seller join below.
    s += D ? QStringLiteral(", Ped.FK_VENDEDOR as ID_VENDEDOR\n") : QStringLiteral(", Vend.RAZAO_SOCIAL as LKP_VENDEDOR");
    if (C)
        s += QStringLiteral(", VendEx.RAZAO_SOCIAL as LKP_VENDEDOR_EXTERNO");
    // The D branch above already ended its line; the others need the break before "from".
    if (!D)
        s += QStringLiteral("\n");
    s += S(kJuncaoPedido);
    if (!D)
        s += QStringLiteral("left join CADASTRO Vend on (Vend.ID = Ped.FK_VENDEDOR)\n");
    if (C)
        s += QStringLiteral("left join CADASTRO VendEx on (VendEx.ID = Ped.FK_VENDEDOR_EXTERNO)\n");
    s += S(kJuncaoNotas);
    // Variant B has no terminal alias, so its builder must not add a terminal condition.
    if (!B)
        s += S(kJuncaoTerminal);
    return s.trimmed();
}

}  // namespace

// The callback runs inside MontarPedido, before the statement is composed. It adds the value and
// terminal conditions and brings the value sentence out through lSub. The subtitle needs that
// sentence, so MontarPedido gets an empty subtitle name and the label is set afterwards.
QString TDMRel_Vendas::MontarSQLAnalitico()
{
    QString lSub;
    const QString lSQL = MontarPedido("vendas/ppRep_Analitico", "VENDAS RESUMIDO", AlCad, SqlAnalitico('A'),
                                      OrdemResumo(), "", "ppLbl_Empresa_Analitico", true, [&](QString &f) {
                                          lSub = FiltroValor(f);
                                          FiltroTerminal(f);
                                      });
    // The filter already holds the terms: rebuild the statement with them.
    const QString lPeriodo = TextoPeriodo();
    // Joins value sentence and period with " - " when both exist and otherwise takes the one there
    // is. With neither, TextoStatus prints the status alone.
    lSub = lSub.isEmpty() ? lPeriodo : (lPeriodo.isEmpty() ? lSub : lSub + QStringLiteral(" - ") + lPeriodo);
    SetRotulo(S("vendas/ppRep_Analitico"), S("ppLbl_SubTiTulo_Analitico"), TextoStatus(lSub));
    return lSQL;
}

// Lists the variant without gross total and terminal. Its subtitle is just period and status, so
// MontarPedido can set it directly.
QString TDMRel_Vendas::MontarSQLAnalitico2()
{
    return MontarPedido("vendas/ppRep_Analitico2", "VENDAS RESUMIDO -  (MODELO 2)", AlCad, SqlAnalitico('B'),
                        OrdemResumo(), "ppLabel193", "ppLabel202", true);
}

// Follows the first summary's path, with the statement that adds account situation and external
// seller. The subtitle is again set after the call because lSub is filled during it.
QString TDMRel_Vendas::MontarSQLAnalitico3()
{
    QString lSub;
    const QString lSQL = MontarPedido("vendas/ppRep_Analitico3", "VENDAS RESUMIDO - (MODELO 3)", AlCad,
                                      SqlAnalitico('C'), OrdemResumo(), "", "ppLbl_Empresa_Analitico3", true,
                                      [&](QString &f) {
                                          lSub = FiltroValor(f);
                                          FiltroTerminal(f);
                                      });
    const QString lPeriodo = TextoPeriodo();
    lSub = lSub.isEmpty() ? lPeriodo : (lPeriodo.isEmpty() ? lSub : lSub + QStringLiteral(" - ") + lPeriodo);
    SetRotulo(S("vendas/ppRep_Analitico3"), S("ppLbl_SubTiTulo_Analitico3"), TextoStatus(lSub));
    return lSQL;
}

// The sentence returned by FiltroValor is dropped on purpose: DescreverFiltros writes the value
// filter in its own form, together with the others. No company label is named here;
// GerarAnaliticoComRTC sets it for the preview.
QString TDMRel_Vendas::MontarSQLAnaliticoComRTC()
{
    const QString lSQL = MontarPedido("vendas/ppRep_AnaliticoComRTC", "VENDAS RESUMIDO COM RTC", AlCad,
                                      SqlAnalitico('D'), OrdemResumo(), "", "", true,
                                      [&](QString &f) {
                                          FiltroValor(f);
                                          FiltroTerminal(f);
                                      });
    SetRotulo(S("vendas/ppRep_AnaliticoComRTC"), S("ppLbl_SubTitulo_Analitico_RTC"), DescreverFiltros());
    return lSQL;
}

// Builds one long subtitle: period and status first, then a " - " part for each filter that
// differs from its neutral value. IDs are turned into names by a database lookup, so the
// transaction has to be usable when this runs.
QString TDMRel_Vendas::DescreverFiltros() const
{
    // Procurar is not a const method, hence the cast; it is called here just to read names.
    // pCondicao narrows the lookup, for example to customers or to sellers of one type.
    const auto Lookup = [this](qint32 pId, const char *pTabela, const char *pCampo, const char *pCondicao = "") {
        return const_cast<TDMRel_Vendas *>(this)->Procurar(pId, S(pTabela), S(pCampo), S(pCondicao));
    };
    QString t = TextoStatus(TextoPeriodo());
    const auto Add = [&t](const char *pRotulo, const QString &pValor) { t += S(pRotulo) + pValor; };
    if (FCliente != 0)
        Add(" - Cliente: ", Lookup(FCliente, "CADASTRO", "RAZAO_SOCIAL", "CHK_CLIENTE = 'S'"));
    if (FUsuario != 0)
        Add(" - Usuário: ", Lookup(FUsuario, "SYS_USUARIO", "NOME", "STATUS = 0"));
    if (FVendedor != 0)
        Add(" - Vendedor: ", Lookup(FVendedor, "CADASTRO", "RAZAO_SOCIAL", "CHK_VENDEDOR ='S' AND TIPO_VENDEDOR = 0"));
    if (FVendedorExterno != 0)
        Add(" - Vendedor Externo: ",
            Lookup(FVendedorExterno, "CADASTRO", "RAZAO_SOCIAL", "CHK_VENDEDOR ='S' AND TIPO_VENDEDOR = 1"));
    if (FFornecedor != 0)
        Add(" - Fornecedor: ", Lookup(FFornecedor, "CADASTRO", "RAZAO_SOCIAL", "CHK_FORNECEDOR ='S'"));
    if (FGrupoEmpresa != 0)
        Add(" - Grupo De Clientes: ", Lookup(FGrupoEmpresa, "CADASTRO_GRUPO", "DESCRICAO"));
    if (FRamoAtividade != 0)
        Add(" - Ramo Atividade De Cliente ID: ", Lookup(FRamoAtividade, "CADASTRO_RAMO_ATIVIDADE", "DESCRICAO"));
    if (!FNroPedido.isEmpty())
        Add(" - NRO Pedido: ", FNroPedido);
    if (!FSeuNroPedido.isEmpty())
        Add(" - Seu NRO Pedido: ", FSeuNroPedido);
    if (FNroNfe != 0)
        Add(" - NRO NFE: ", QString::number(FNroNfe));
    if (FFormaPgto != 0)
        Add(" - Forma de Pagamento: ",
            Lookup(FFormaPgto, "FATURA_PRAZO", "DESCRICAO", "STATUS = 0 and TIPO_CONTA in (0, 2)"));
    if (FSituacao != 0)
        Add(" - Situação do Pedido: ", Lookup(FSituacao, "PEDIDO_SITUACAO", "DESCRICAO"));
    if (FIncluirDevolucao == TTrTp_PedidoDevVenda)
        Add(" - Incluir devolução: ", S("Descontar o valor dos Pedidos de Devolução"));
    else if (FIncluirDevolucao == TTrTp_DescontaTrocaDev)
        Add(" - Incluir devolução: ", S("Descontar o valor dos Vales Trocas / Fidelidade"));
    // A value that parses is printed with a mask without decimals, so "1500,7" is read as 1500.7
    // and shown as a whole number. Text that does not parse is shown as typed behind "R$ ".
    if (!FValorPedido.isEmpty()) {
        bool lOk = false;
        const double v = ValorSQL(FValorPedido).toDouble(&lOk);
        Add(" - Valor do Pedido  ", TextosVendas::NumericoFiltro().value(FFiltroValorPedido) + QStringLiteral(" : ") +
                                        (lOk ? FormatFloat(S("R$ #,##0"), v) : QStringLiteral("R$ ") + FValorPedido));
    }
    if (FRegiaoID != 0)
        Add(" - Região: ", Lookup(FRegiaoID, "REGIAO", "DESCRICAO"));
    if (!FUFs.isEmpty())
        Add(" - UF(s): ", FUFs.join(QString()));
    if (!FMunicipios.isEmpty()) {
        // The filter holds municipality codes, so the lookup goes by CODIGO_MUNICIPIO instead of
        // by ID.
        QString lCidades;
        for (qint32 c : FMunicipios)
            lCidades += TPZ_String::VariantToStr(
                Transaction()->AbsDataBase()->GetLookup(c, S("CODIGO_MUNICIPIO"), S("UF_MUNICIPIO_IBGE"), S("MUNICIPIO")),
                QString());
        Add(" - Cidade(s): ", lCidades);
    }
    if (FAgrupamento == 0)
        Add(" - Agrupamento por: ", S("Data"));
    else if (FAgrupamento == 1)
        Add(" - Agrupamento por: ", S("Grupos"));
    if (FEspecificacao != 0)
        Add(" - Especificação: ", Lookup(FEspecificacao, "PRODUTO_ESPECIFICACAO", "DESCRICAO"));
    if (FNroTerminal != 0)
        Add(" - NRO Terminal: ", QString::number(FNroTerminal));
    // Any other seller type means both, and the subtitle then says nothing about it.
    if (FTipoVendedor == 0 || FTipoVendedor == 1)
        Add(" - Tipo de Vendedor: ", FTipoVendedor == 0 ? S("Interno") : S("Externo"));
    return t;
}

// One row per order and product specification, summed from the items. It does not use
// MontarPedido, because the condition belongs inside the inner query and the outer one adds names
// and invoice numbers. Only sales are read: TIPO = 0 stands in the join, so the return rule is not
// asked.
QString TDMRel_Vendas::MontarSQLAnaliticoEspecificacao()
{
    // AlNF is granted although the statement has no such alias, because the exists below supplies
    // it. AlCad is not, as the inner query joins no customer.
    ConferirFiltros(AlNF | AlProEsp, "VENDAS RESUMIDO POR ESPECIFICAÇÃO");
    // The invoice number filters through an exists, so that an order with two invoices
    // is listed once with both numbers instead of once per invoice with the full sums.
    TDMRel_Vendas &lEu = *this;
    // The number is set to 0 while MontarFiltro runs so that it writes no condition on NF, and is
    // put back afterwards because the filters belong to the caller.
    const qint32 lNroNfe = FNroNfe;
    lEu.FNroNfe = 0;
    QString f;
    MontarFiltro(f);
    lEu.FNroNfe = lNroNfe;
    if (lNroNfe != 0) {
        QString n;
        TPZ_DataBase::FiltraNro(n, S("NF.NRO_NOTA"), double(lNroNfe), Igual);
        TPZ_DataBase::Filtro(f, S("exists (select 1 from NOTA_FISCAL NF where NF.FK_PEDIDO = Ped.ID and "
                                  "NF.MODELO_DOC_FISCAL in (0, 24) and ") +
                                    n + QStringLiteral(")"));
    }
    // Collects the distinct invoice numbers of an order into one text, so several invoices do not
    // multiply the row. It refers to S, the alias of the summed inner query below. The coalesce
    // prefers the numbers of models 0 and 24 and takes those of 32 and 33 when there are none.
    const auto Notas = [](const char *pModelos) {
        return QStringLiteral("(select cast(list(distinct N.NRO_NOTA, ', ') as varchar(400)) from NOTA_FISCAL N where "
                              "N.FK_PEDIDO = S.FK_PEDIDO and N.MODELO_DOC_FISCAL in (%1))")
            .arg(S(pModelos));
    };
    // An item's net value is quantity × price + IPI + ST - discount + surcharge + freight +
    // insurance: 2 × 50 + 5 + 3 - 10 + 2 + 4 + 1 = 105. Null amounts count as 0, so one missing
    // amount does not empty the sum. Items without a product or specification are gathered under
    // 'SEM ESPECIFICACAO'. "Order by 7,1" means specification, then order, so inserting a column
    // before the seventh changes the grouping.
    const QString lSQL =
        QStringLiteral("select S.FK_PEDIDO, Ped.NRO_PEDIDO, coalesce(") + Notas("0, 24") + QStringLiteral(", ") +
        Notas("32, 33") +
        QStringLiteral(") as NRO_NOTA,\n"
                       "Ped.FK_CADASTRO as ClienteId, Cli.RAZAO_SOCIAL as Cliente, Vend.RAZAO_SOCIAL as Vendedor, "
                       "S.ESPECIFICACAO,\n"
                       "S.Desconto, S.Acrescimo, S.ValorTotalBruto, S.Frete, S.Seguro, S.ValorTotalLiquido\n"
                       "from (select PedIt.FK_PEDIDO, coalesce(ProEsp.DESCRICAO, 'SEM ESPECIFICACAO') as ESPECIFICACAO,\n"
                       " sum(coalesce(PedIt.VALOR_DESCONTO, 0)) as Desconto, sum(coalesce(PedIt.valor_acrescimo, 0)) "
                       "as Acrescimo,\n"
                       " sum(cast(PedIt.QUANTIDADE as double precision) * PedIt.VALOR_UNITARIO) as ValorTotalBruto,\n"
                       " sum(coalesce(PedIt.frete_valor, 0)) as Frete, sum(coalesce(PedIt.seguro_valor, 0)) as Seguro,\n"
                       " sum(cast(PedIt.QUANTIDADE as double precision) * PedIt.VALOR_UNITARIO + "
                       "cast(coalesce(PedIt.VALOR_IPI, 0) as double precision) + "
                       "cast(coalesce(PedIt.SUBS_TRIB_VALOR, 0) as double precision) - "
                       "cast(coalesce(PedIt.VALOR_DESCONTO, 0) as double precision) + "
                       "cast(coalesce(PedIt.valor_acrescimo, 0) as double precision) + "
                       "cast(coalesce(PedIt.frete_valor, 0) as double precision) + "
                       "cast(coalesce(PedIt.seguro_valor, 0) as double precision)) as ValorTotalLiquido\n"
                       " from PEDIDO_ITEM PedIt\n"
                       " inner join PEDIDO Ped on (PedIt.FK_PEDIDO = Ped.ID)\n"
                       " inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO and TpPed.TIPO = 0)\n"
                       " left join PRODUTO Pro on (Pro.ID = PedIt.FK_PRODUTO)\n"
                       " left join PRODUTO_ESPECIFICACAO ProEsp on (ProEsp.ID = Pro.FK_PRODUTO_ESPECIFICACAO)\n") +
        (f.isEmpty() ? QString() : QStringLiteral(" Where ") + f + QStringLiteral("\n")) +
        QStringLiteral(" group by 1, 2) S\n"
                       "inner join PEDIDO Ped on (Ped.ID = S.FK_PEDIDO)\n"
                       "left join CADASTRO Vend on (Vend.ID = Ped.FK_VENDEDOR)\n"
                       "left join CADASTRO Cli on (Cli.ID = Ped.FK_CADASTRO)\n"
                       "Order by 7,1");
    // The order kind and invoice models are written into the statement as literals, so there are
    // no parameters to bind.
    Preparar(lSQL, {});
    Rotulos(S("vendas/ppRep_AnaliticoEspecificacao"), S("pLablSubtitulo"), PeriodoEStatus(), S("ppLabel223"));
    return lSQL;
}

// ---- sales by customer ---------------------------------------------------------------------

namespace {

QString SqlClientes(bool pModeloB)
{
    // The user is left-joined: an order whose user was removed still counts for its customer.
    QString s = QStringLiteral("select Ped.ID, ") + S(kData) +
                QStringLiteral(", Ped.NRO_PEDIDO, Ped.FK_CADASTRO, Cad.RAZAO_SOCIAL as LKP_CLIENTE, ");
    // Model B adds payment form and customer group; both joins are left joins further down, so a
    // customer without a group is still listed.
    if (pModeloB)
        s += QStringLiteral("FP.DESCRICAO as LKP_FORMA_PAGAMENTO, Gru.DESCRICAO as LKP_GRUPO, ");
    s += QStringLiteral("Usu.NOME as LKP_USUARIO,\nPed.FK_VENDEDOR, Vend.RAZAO_SOCIAL as LKP_VENDEDOR, ") + Totais(false) +
         QStringLiteral(",\nTpPed.DESCRICAO, TpPed.TIPO, ") + S(kNroNota) + QStringLiteral("\n") + S(kJuncaoPedido) +
         QStringLiteral("left join SYS_USUARIO Usu on (Usu.ID = Ped.FK_USUARIO_PED)\n");
    // The group table has the alias Gru in model B and CaGr in the other one. The builders' group
    // conditions depend on these names.
    if (pModeloB)
        s += QStringLiteral("left join FATURA_PRAZO FP on (FP.ID = Ped.FK_FATURA_PRAZO)\n"
                            "left join CADASTRO_GRUPO Gru on (Cad.FK_CADASTRO_GRUPO = Gru.ID)\n");
    else
        s += QStringLiteral("left join CADASTRO_GRUPO CaGr on (CaGr.ID = Cad.FK_CADASTRO_GRUPO)\n");
    s += QStringLiteral("left join CADASTRO Vend on (Vend.ID = Ped.FK_VENDEDOR)\n") + S(kJuncaoNotas);
    return s.trimmed();
}

// The customer's ID follows the name so that two customers with the same name are not mixed into
// one block. Column 2 is the date.
const char *const kOrdemClientes = "Order by Cad.RAZAO_SOCIAL, Ped.FK_CADASTRO, 2, Ped.NRO_PEDIDO";

}  // namespace

QString TDMRel_Vendas::MontarSQLClientes()
{
    return MontarPedido("vendas/ppRep_Clientes", "VENDAS POR CLIENTES", AlCad, SqlClientes(false), S(kOrdemClientes),
                        "ppLbl_SubTiTulo_PorCliente", "ppLbl_Empresa_PorCliente", true, [this](QString &f) {
                            // Tests the alias CaGr; unquoted SQL names ignore case. The condition
                            // on the left-joined group also removes customers that have no group.
                            if (FGrupoEmpresa != 0)
                                TPZ_DataBase::FiltraNro(f, S("cagr.ID"), double(FGrupoEmpresa), Igual);
                        });
}

QString TDMRel_Vendas::MontarSQLClientes2()
{
    return MontarPedido("vendas/ppRep_Clientes2", "VENDAS POR CLIENTES - (MODELO 2)", AlCad, SqlClientes(true),
                        S(kOrdemClientes), "ppLbl_SubTiTulo_PorCliente2", "ppLbl_Empresa_PorCliente2", true,
                        [this](QString &f) {
                            if (FGrupoEmpresa != 0)
                                TPZ_DataBase::FiltraNro(f, S("Gru.ID"), double(FGrupoEmpresa), Igual);
                        });
}

// Uses model 2's statement and adds a payment form condition, possible because model B joins FP.
// The chosen form is also printed in a label of its own.
QString TDMRel_Vendas::MontarSQLClientes3()
{
    const QString lSQL = MontarPedido(
        "vendas/ppRep_Clientes3", "VENDAS POR CLIENTES - (MODELO 3)", AlCad, SqlClientes(true), S(kOrdemClientes),
        "ppLbl_SubTiTulo_PorCliente3", "ppLbl_Empresa_PorCliente3", true, [this](QString &f) {
            if (FFormaPgto != 0)
                TPZ_DataBase::FiltraNro(f, S("FP.ID"), double(FFormaPgto), Igual);
            if (FGrupoEmpresa != 0)
                TPZ_DataBase::FiltraNro(f, S("Gru.ID"), double(FGrupoEmpresa), Igual);
        });
    // The label is set in either case, with an empty text when no payment form is chosen or no
    // name is found.
    const QString lForma = FFormaPgto != 0 ? Procurar(FFormaPgto, S("FATURA_PRAZO"), S("DESCRICAO")) : QString();
    SetRotulo(S("vendas/ppRep_Clientes3"), S("ppLbl_SubTiTulo_PorFormaPagamento"),
              lForma.isEmpty() ? QString() : QStringLiteral("Forma Pgto: ") + lForma);
    return lSQL;
}

QString TDMRel_Vendas::MontarSQLGrupoClientes()
{
    // The group is inner-joined, so customers without a group do not appear whatever the grouping.
    // Grupo_Empresa puts the group's ID before its description, which keeps two groups with equal
    // descriptions apart when the layout breaks on it.
    const QString lSQL =
        QStringLiteral("select Ped.ID, Ped.Data_Emissao, ") + S(kData) +
        QStringLiteral(", Ped.NRO_PEDIDO, Ped.FK_CADASTRO, Cad.RAZAO_SOCIAL as LKP_CLIENTE,\n") + Totais(false) +
        QStringLiteral(",\nPed.TOTAL_SUBS_TRIB_VALOR as lkp_substrib, Ped.TOTAL_IPI as lkp_valorIPI, TpPed.DESCRICAO, "
                       "TpPed.TIPO, ") +
        S(kNroNota) +
        QStringLiteral(",\n(CadGrp.ID || '     ' || CadGrp.descricao) as Grupo_Empresa\n") + S(kJuncaoPedido) +
        QStringLiteral("inner join cadastro_grupo CadGrp on (Cad.FK_CADASTRO_GRUPO = CadGrp.ID)\n") +
        QString::fromUtf8(kJuncaoNotas).trimmed();
    // The ordering has to agree with the break field set on the layout below: rows of one group or
    // date must be adjacent, or the same heading would print several times.
    const QString lOrdem = FAgrupamento != 0 ? S("Order by cadgrp.descricao, Data_Emissao desc, Cad.RAZAO_SOCIAL")
                                             : S("Order by Data_Emissao desc, Cad.RAZAO_SOCIAL");
    const QString r = MontarPedido("vendas/ppRep_GrupoClientes", "VENDAS POR GRUPO DE CLIENTES", AlCad, lSQL, lOrdem,
                                   "ppGrupoPeriodo", "ppGruposNomeEmp", true, [this](QString &f) {
                                       if (FGrupoEmpresa != 0)
                                           TPZ_DataBase::FiltraNro(f, S("CadGrp.ID"), double(FGrupoEmpresa), Igual);
                                   });
    const QString L = S("vendas/ppRep_GrupoClientes");
    // Fetched already here because the grouping field and breaks are changed on the layout itself.
    // The operation later gets the same layout with these changes.
    TRelatorio &lRel = Relatorio(S("ppRep_GrupoClientes"));
    // The heading field may be absent or of another kind in a layout; the pointer is then null and
    // the steps below leave it alone.
    auto *lQuebra = dynamic_cast<TRelItemDados *>(lRel.ItemPorNome(S("ppDBText103")));
    if (FAgrupamento == 0) {
        SetRotulo(L, S("ppGruposAgrupamento"), S("Agrupado Pela Data de Emissão"));
        SetRotulo(L, S("ppLabel139"), S("Data Emissão :"));
        if (lQuebra)
            lQuebra->SetCampo(S("DATA_EMISSAO"));
    } else if (FAgrupamento == 1) {
        SetRotulo(L, S("ppGruposAgrupamento"), S("Agrupado Pelo Grupo de Empresa"));
        SetRotulo(L, S("ppLabel138"), S("Cliente :"));
        if (lQuebra)
            lQuebra->SetCampo(S("GRUPO_EMPRESA"));
    }
    // The groups break on what the grouping text shows.
    for (int i = 0; i < lRel.Corpo().QuantidadeGrupos(); ++i)
        lRel.Corpo().Grupo(i).SetQuebra(FAgrupamento == 0 ? S("DATA_EMISSAO") : S("GRUPO_EMPRESA"));
    return r;
}

// ---- sales by seller -----------------------------------------------------------------------

namespace {

QString SqlVendedor(bool pExterno)
{
    // One column name drives both the selected seller and the join, so internal and external
    // report cannot mix the two. The join is an inner one: orders without that seller are left
    // out.
    const QString lFk = pExterno ? S("FK_VENDEDOR_EXTERNO") : S("FK_VENDEDOR");
    QString s = QStringLiteral("select Ped.ID, ") + S(kData) +
                QStringLiteral(", Ped.NRO_PEDIDO, Ped.FK_CADASTRO, Cad.RAZAO_SOCIAL as LKP_CLIENTE, Ped.%1, "
                               "VEND.RAZAO_SOCIAL as LKP_%2,\n")
                    .arg(lFk, pExterno ? S("VENDEDOR_EXTERNO") : S("VENDEDOR")) +
                Totais(false);
    // The signed ST total is carried for the internal seller's reports alone.
    if (!pExterno)
        s += QStringLiteral(", ") + Assinado("TOTAL_SUBS_TRIB_VALOR") + QStringLiteral(" as TOTAL_SUBS_TRIB_VALOR");
    s += QStringLiteral(", Ped.STATUS\n") + S(kJuncaoPedido) +
         QStringLiteral("inner join CADASTRO Vend on (Vend.ID = Ped.%1)\n").arg(lFk);
    return s.trimmed();
}

// Lists invoices rather than orders: number, date and signed amounts come from Nf, and the sign
// follows the invoice's own order kind. The internal seller is the invoice's, the external one is
// read from the order.
QString SqlVendedorNota(bool pExterno)
{
    QString s = QStringLiteral("select Nf.ID, (case when :Data = 0 then Nf.DATA_EMISSAO else Nf.DATA_SAIDA_ENTRADA "
                               "end) as Data, Nf.NRO_NOTA, Nf.FK_CADASTRO, Cad.RAZAO_SOCIAL as LKP_CLIENTE, ");
    s += pExterno ? QStringLiteral("Ped.FK_VENDEDOR_EXTERNO, Vend.RAZAO_SOCIAL as LKP_VENDEDOR_EXTERNO,\n")
                  : QStringLiteral("Nf.FK_VENDEDOR, Vend.RAZAO_SOCIAL as LKP_VENDEDOR,\n");
    // The voucher expression looks up payments by Ped.ID, so the order must be joined even where
    // no other column of it is shown. As that join is an inner one, invoices without an order are
    // left out.
    s += Assinado("TOTAL_PRODUTO", "Nf") + QStringLiteral(" as TOTAL_PRODUTO, ") + Assinado("TOTAL_DESCONTO", "Nf") +
         QStringLiteral(" as TOTAL_DESCONTO, ") + Assinado("TOTAL_ACRESCIMO", "Nf") +
         QStringLiteral(" as TOTAL_ACRESCIMO,\n(") + Assinado("TOTAL_NOTA", "Nf") + QStringLiteral(" - ") +
         S(kTrocaValor) + QStringLiteral(") as TOTAL_NOTA, ") + S(kTrocaValor) +
         QStringLiteral(" as TROCA_VALOR, Nf.STATUS\n"
                        "from NOTA_FISCAL Nf\n"
                        "inner join CADASTRO Cad on (Cad.ID = Nf.FK_CADASTRO)\n"
                        "inner join TIPO_PEDIDO TpPed on (TpPed.ID = Nf.FK_TIPO_PEDIDO)\n"
                        "inner join PEDIDO Ped on (Ped.ID = Nf.FK_PEDIDO)\n");
    // The left join would let orders without an external seller through; the builder for that
    // report adds a "is not null" condition to exclude them.
    s += pExterno ? QStringLiteral("left join CADASTRO Vend on (Vend.ID = Ped.FK_VENDEDOR_EXTERNO)\n")
                  : QStringLiteral("inner join CADASTRO Vend on (Vend.ID = Nf.FK_VENDEDOR)\n");
    return s.trimmed();
}

}  // namespace

QString TDMRel_Vendas::MontarSQLVendedor()
{
    return MontarPedido("vendas/ppRep_Vendedor", "VENDAS POR VENDEDOR/REPRESENTANTE (PD. VENDA) ", AlCad,
                        SqlVendedor(false), S("Order by VEND.RAZAO_SOCIAL,PED.FK_VENDEDOR, 2, Cad.RAZAO_SOCIAL"),
                        "ppLbl_SubTitulo_PorVendedor", "ppLbl_Empresa_PorVendedor", true);
}

// Same statement and ordering as MontarSQLVendedor with another layout; a change to SqlVendedor
// affects both. The subtitle shows the period without the status.
QString TDMRel_Vendas::MontarSQLVendedorMediaVendas()
{
    return MontarPedido("vendas/ppRep_VendedorMediaVendas", "VENDAS POR VENDEDOR/REPRESENTANTE (MÉDIA DE VENDAS) ",
                        AlCad, SqlVendedor(false), S("Order by VEND.RAZAO_SOCIAL,PED.FK_VENDEDOR, 2, Cad.RAZAO_SOCIAL"),
                        "ppLbl_SubTitulo_PorVendedorMediaVenda", "ppLbl_EMpresa_VendedorMediaVendas", false);
}

QString TDMRel_Vendas::MontarSQLVendedorExterno()
{
    return MontarPedido("vendas/ppRep_VendedorExterno", "VENDAS POR VENDEDOR EXT./REPRESENTANTE (PD. VENDA) ", AlCad,
                        SqlVendedor(true),
                        S("Order by VEND.RAZAO_SOCIAL,PED.FK_VENDEDOR_EXTERNO, 2, Cad.RAZAO_SOCIAL"), "ppLabel79",
                        "ppLabel80", true);
}

// Runs MontarPedido's steps by hand, because there the extra conditions come after the return
// rule.
QString TDMRel_Vendas::MontarSQLVendedorNotaFiscal()
{
    // The model condition goes before the return rule's.
    ConferirFiltros(AlCad | AlNF, "VENDAS POR VENDEDOR/REPRESENTANTE (NOTA FISCAL)");
    QString f;
    MontarFiltro(f);
    TPZ_DataBase::FiltraNros(f, S("NF.MODELO_DOC_FISCAL"), TArrayOfInteger{0, 24});
    // The statement has no :STATUSIMPRESSAO, as it reads the invoices directly and limits them by
    // model.
    auto p = ParametrosPedido(FDataTipo, false);
    p[S("TROCA")] = Variant(RegraDevolucao(f));
    const QString lSQL = SqlVendedorNota(false) +
                         Onde(f, S("Order by VEND.RAZAO_SOCIAL,NF.FK_VENDEDOR, 2, Cad.RAZAO_SOCIAL"));
    Preparar(lSQL, p);
    Rotulos(S("vendas/ppRep_VendedorNotaFiscal"), S("ppLabel50"), PeriodoEStatus(), S("ppLabel63"));
    return lSQL;
}

QString TDMRel_Vendas::MontarSQLVendedorExternoNotaFiscal()
{
    return MontarPedido("vendas/ppRep_VendedorExternoNotaFiscal", "VENDAS POR VENDEDOR EXT./REPRESENTANTE (NOTA FISCAL)",
                        AlCad | AlNF, SqlVendedorNota(true),
                        S("Order by VEND.RAZAO_SOCIAL,Ped.FK_VENDEDOR_EXTERNO, 2, Cad.RAZAO_SOCIAL"), "ppLabel94",
                        "ppLabel95", true, [](QString &f) {
                            // SqlVendedorNota left-joins the external seller, so this condition is
                            // what keeps out orders that have none.
                            TPZ_DataBase::Filtro(f, S("Ped.FK_VENDEDOR_EXTERNO is not null"));
                            TPZ_DataBase::FiltraNros(f, S("NF.MODELO_DOC_FISCAL"), TArrayOfInteger{0, 24});
                        });
}

// Summarises per seller: one half for internal and one for external sellers, joined by a union. No
// optional alias is offered to ConferirFiltros, so filters on customer data, invoice number or
// specification are refused.
QString TDMRel_Vendas::MontarSQLResumidoPorVendedor()
{
    ConferirFiltros(0, "RESUMIDO POR VENDEDOR");
    QString f;
    MontarFiltro(f);
    // Must stand before lOnde is composed, since it appends the order kinds to f. That condition
    // is also why f is not empty and "where" can be written without a test.
    const QString lTroca = RegraDevolucao(f);
    const QString lOnde = QStringLiteral("where ") + f + QStringLiteral("\n");
    // pTipo is both the value shown in TIPO and the seller type demanded in the join, so a seller
    // appears in the half that matches its register. An order with both an internal and an
    // external seller counts once in each half.
    const auto Select = [&lOnde](int pTipo, const char *pFk) {
        // kJuncaoTroca yields at most one row per order, so joining it does not repeat an order in
        // the sums. Sales of 100 and 50 with 20 in vouchers give 130 when :TROCA is 'S' and 150
        // otherwise. QTD_VENDAS counts rows, so returns raise it when they are included.
        return QStringLiteral(
                   "select (%1) TIPO, Ped.%2 as FK_VENDEDOR, v.RAZAO_SOCIAL, count(*) QTD_VENDAS,\n"
                   " sum(case when tpped.TIPO = 0 then Ped.TOTAL_PRODUTO else Ped.TOTAL_PRODUTO * -1 end) TOTAL_PRODUTO,\n"
                   " sum(case when tpped.TIPO = 0 then Ped.TOTAL_PEDIDO else Ped.TOTAL_PEDIDO * -1 end) - "
                   "(case when :TROCA = 'S' then coalesce(sum(Troca.VALOR), 0) else 0 end) TOTAL_PEDIDO\n"
                   "from pedido Ped\n"
                   "inner join CADASTRO v on (v.id = Ped.%2 and v.TIPO_VENDEDOR = %1 and v.CHK_VENDEDOR = 'S')\n"
                   "inner join TIPO_PEDIDO tpped on (tpped.ID = Ped.FK_TIPO_PEDIDO)\n")
                   .arg(pTipo)
                   .arg(S(pFk)) +
               S(kJuncaoTroca) + lOnde + QStringLiteral("group by 1,2,3\n");
    };
    QString lSQL = QStringLiteral("with venda as (\n") + Select(0, "FK_VENDEDOR") + QStringLiteral("union\n") +
                   Select(1, "FK_VENDEDOR_EXTERNO") + QStringLiteral("order by 1,3)\nselect\nv.*\nfrom venda v");
    QString lTipo = S("Todos");
    if (FTipoVendedor == 0 || FTipoVendedor == 1) {
        lSQL += QStringLiteral("\nwhere v.TIPO = %1").arg(FTipoVendedor);
        lTipo = FTipoVendedor == 0 ? S("Interno") : S("Externo");
    }
    lSQL += QStringLiteral(" order by v.RAZAO_SOCIAL");
    // The order kind is written as a literal in this statement, so the parameters are listed here
    // instead of taken from ParametrosPedido.
    Preparar(lSQL, {{S("TROCA_DEVOLUCAO"), Variant(qint32(8))},
                    {S("FIDELIDADE"), Variant(qint32(21))},
                    {S("ENTRADA"), Variant(qint32(0))},
                    {S("TROCA"), Variant(lTroca)}});
    Rotulos(S("vendas/ppRep_VendedorResumido"), S("ppLbl_VendedorResumido_SubTitulo"),
            PeriodoEStatus() + QStringLiteral(" - Vendedor: ") + lTipo, S("ppLbl_VendedorResumido_Empresa"));
    return lSQL;
}

// ---- sales by user, supplier, payment type and ticket ----------------------------------------

QString TDMRel_Vendas::MontarSQLUsuario()
{
    // The user is inner-joined here, unlike in the customer reports: an order whose user has no
    // row is not listed.
    const QString s = QStringLiteral("select Ped.ID, ") + S(kData) +
                      QStringLiteral(", Ped.NRO_PEDIDO, Ped.FK_CADASTRO, Cad.RAZAO_SOCIAL as LKP_CLIENTE, Usr.ID as "
                                     "USUARIO_ID, Usr.NOME as USUARIO_NOME,\n") +
                      Totais(false) + QStringLiteral(", TpPed.DESCRICAO, TpPed.TIPO, Ped.STATUS\n") + S(kJuncaoPedido) +
                      QStringLiteral("inner join SYS_USUARIO Usr on (Usr.ID = Ped.FK_USUARIO_PED)\n");
    return MontarPedido("vendas/ppRep_Usuario", "VENDAS POR USUÁRIO", AlCad, s.trimmed(),
                        S("Order by Usr.NOME,Usr.ID, 2, Cad.RAZAO_SOCIAL"), "ppLbl_SubTiTulo_PorUsuario",
                        "ppLbl_Empresa_PorUsuario", true);
}

QString TDMRel_Vendas::MontarSQLFornecedor()
{
    // Orders without a supplier are left out by the inner join. MontarPedido gets false for the
    // status, so the subtitle holds the period alone.
    const QString s = QStringLiteral("select Ped.ID, ") + S(kData) +
                      QStringLiteral(", Ped.NRO_PEDIDO, Ped.FK_CADASTRO, Cad.RAZAO_SOCIAL as LKP_CLIENTE, "
                                     "Ped.FK_FORNECEDOR, Forn.RAZAO_SOCIAL as LKP_FORNECEDOR,\n") +
                      Totais(false) + QStringLiteral(", Ped.STATUS\n") + S(kJuncaoPedido) +
                      QStringLiteral("inner join CADASTRO Forn on (Forn.ID = Ped.FK_FORNECEDOR)\n");
    return MontarPedido("vendas/ppRep_Fornecedor", "VENDAS POR FORNECEDOR", AlCad, s.trimmed(),
                        S("Order by Forn.RAZAO_SOCIAL, PED.FK_FORNECEDOR, 2, Cad.RAZAO_SOCIAL"),
                        "ppLbl_SubTitulo_PorFonecedor", "ppLbl_Empresa_PorFornecedor", false);
}

// Reads one row per payment in CAIXA_ITEM instead of one per order. It keeps to its own sequence
// because the return rule and the parameters differ from those of the order statements.
QString TDMRel_Vendas::MontarSQLTipoPgto()
{
    ConferirFiltros(AlCad, "VENDAS POR TIPO DE PAGAMENTO");
    QString f;
    MontarFiltro(f);
    if (FIncluirDevolucao == TTrTp_PedidoDevVenda) {
        TPZ_DataBase::FiltraNros(f, S("TpPed.TIPO"), TArrayOfInteger{0, 2});
    } else {
        TPZ_DataBase::FiltraNro(f, S("TpPed.TIPO"), 0.0, Igual);
        // Vouchers are no money received: with their deduction they are left out.
        if (FIncluirDevolucao == TTrTp_DescontaTrocaDev) {
            // 8 and 21 are the same payment types that ParametrosPedido binds as TROCA_DEVOLUCAO
            // and FIDELIDADE. Here their rows are excluded, where the other reports subtract them
            // from the order total.
            TPZ_DataBase::FiltraNro(f, S("Tp.TIPO"), 8.0, Diferente);
            TPZ_DataBase::FiltraNro(f, S("Tp.TIPO"), 21.0, Diferente);
        }
    }
    TPZ_DataBase::FiltraNros(f, S("Cx.TIPO_PAGAMENTO"), TArrayOfInteger{1, 4});
    TPZ_DataBase::Filtro(f, S("Cx.VALOR > 0"));
    if (FPagamento != 0)
        TPZ_DataBase::FiltraNro(f, S("Cx.FK_TIPO_PAGAMENTO"), double(FPagamento), Igual);
    // Only the condition is wanted; the returned sentence is not printed in this report.
    FiltroValor(f);
    FiltroTerminal(f);
    // Recognises change handed back on a sale, which is listed under '9999 - TROCO' and not under
    // its payment type. An order of 80 paid with 100 shows 100 under the payment type and -20
    // under change, together 80.
    const QString lTroco = S("(Cx.ENTRADA_SAIDA = :SAIDA and Cx.TIPO_PAGAMENTO = :CX_VENDA)");
    // TOTAL_PEDIDO repeats on every payment row of an order, so Valor is the column to add up.
    // Column 9 in the ordering is the TIPO text, ID and description joined, so it sorts as text
    // and has to keep its position.
    const QString lSQL =
        QStringLiteral("select Ped.ID, ") + S(kData) +
        QStringLiteral(", Ped.NRO_PEDIDO, Ped.FK_CADASTRO, Ped.TOTAL_PEDIDO, Cad.RAZAO_SOCIAL as LKP_CLIENTE, "
                       "Usu.Nome as LKP_USUARIO,\n"
                       "(case when Cx.ENTRADA_SAIDA = :SAIDA then Cx.VALOR * -1 else Cx.VALOR end) as Valor,\n"
                       "(case when %1 then '9999 - TROCO' else Tp.ID || '-' || Tp.DESCRICAO end) as TIPO,\n"
                       "(case when %1 then 9999 else Tp.ID end) as TIPO_ID, ")
            .arg(lTroco) +
        S(kNroNota) + QStringLiteral("\n") + S(kJuncaoPedido) +
        QStringLiteral("inner join CAIXA_ITEM Cx on (Cx.FK_PEDIDO = Ped.ID)\n"
                       "inner join TIPO_PAGAMENTO Tp on (Tp.ID = Cx.FK_TIPO_PAGAMENTO)\n"
                       "inner join SYS_USUARIO Usu on (Usu.ID = Ped.FK_USUARIO_PED)\n") +
        S(kJuncaoNotas) + QString::fromUtf8(kJuncaoTerminal).trimmed() +
        Onde(f, S("Order by 9 ASC,2,Ped.NRO_PEDIDO"));
    Preparar(lSQL, {{S("Data"), Variant(qint32(FDataTipo))},
                    {S("SAIDA"), Variant(qint32(1))},
                    {S("CX_VENDA"), Variant(qint32(1))},
                    {S("STATUSIMPRESSAO"), Variant(qint32(1))}});
    const QString L = S("vendas/ppRep_TipoPgto");
    Rotulos(L, S("ppLbl_SubTiTulo_PorTipoPgto"), PeriodoEStatus(), S("ppLbl_Empresa_PorTipoPgto"));
    if (FVendedor != 0 || FVendedorExterno != 0) {
        const QString lInterno = FVendedor != 0 ? Procurar(FVendedor, S("CADASTRO"), S("FANTASIA")) : QString();
        const QString lExterno =
            FVendedorExterno != 0 ? Procurar(FVendedorExterno, S("CADASTRO"), S("FANTASIA")) : QString();
        // Starts with the internal seller's name. With both sellers set it becomes "Vendedor: A /
        // B"; with the external one alone, that name is used, provided the lookup found one.
        QString t = QStringLiteral("Vendedor: %1").arg(lInterno);
        if (FVendedor != 0 && FVendedorExterno != 0)
            t = QStringLiteral("Vendedor: %1 / %2").arg(lInterno, lExterno);
        else if (FVendedorExterno != 0 && !lExterno.isEmpty())
            t = QStringLiteral("Vendedor: %1").arg(lExterno);
        SetRotulo(L, S("ppLbl_Cad_Sint_SubTituloVend"), t);
    }
    return lSQL;
}

namespace {

// Joins the invoice under the alias NF, which lets both ticket reports accept the invoice number
// filter. Its status and model tests are in the join, so orders without an invoice remain listed.
QString SqlFicha()
{
    return (QStringLiteral("select Ped.ID, ") + S(kData) +
            QStringLiteral(", Ped.NRO_PEDIDO, Ped.FK_CADASTRO, Cad.RAZAO_SOCIAL as LKP_CLIENTE,\n") + Totais(false) +
            QStringLiteral(", TpPed.DESCRICAO, TpPed.TIPO, NF.NRO_NOTA, Ped.NRO_FICHA\n") + S(kJuncaoPedido) +
                        QStringLiteral("left join NOTA_FISCAL NF on (NF.FK_PEDIDO = Ped.ID and NF.STATUS = :STATUSIMPRESSAO and "
                           "NF.MODELO_DOC_FISCAL in (0, 24))"));
}

}  // namespace

QString TDMRel_Vendas::MontarSQLNroFicha()
{
    return MontarPedido("vendas/ppRep_NroFicha", "VENDAS COM NRO FICHAS", AlCad | AlNF, SqlFicha(),
                        S("Order by Data desc, Cad.RAZAO_SOCIAL,  Ped.NRO_FICHA"), "ppLabel133", "ppLabel134", true);
}

// Differs from MontarSQLNroFicha in layout and ordering: the ticket number comes first so that a
// ticket's orders stand together.
QString TDMRel_Vendas::MontarSQLAgrupadoFicha()
{
    return MontarPedido("vendas/ppRep_AgrupadoFicha", "VENDAS AGRUPADAS POR FICHAS", AlCad | AlNF, SqlFicha(),
                        S("Order by Nro_Ficha, Data desc, Cad.RAZAO_SOCIAL,  Ped.NRO_FICHA"), "ppLabel156", "ppLabel157",
                        true);
}

// ---- operations ----------------------------------------------------------------------------

#define ZELNAR_VENDAS_GERAR(Sufixo, Layout, Caption)                                                                   \
    void TDMRel_Vendas::Gerar##Sufixo()                                                                                 \
    {                                                                                                                  \
        MontarSQL##Sufixo();                                                                                           \
        Visualizar(Relatorio(S(Layout)), S(Caption));                                                                  \
    }
// File counterpart of the macro above: the statement is built first, since Relatorio may attach
// handlers that copy the filters, and the result of Arquivo is returned. Sufixo is pasted into
// both method names, so MontarSQL plus the suffix has to exist. The layout name is given without
// "vendas/", which Relatorio puts in front.
#define ZELNAR_VENDAS_ARQUIVO(Sufixo, Layout, Caption)                                                                 \
    QString TDMRel_Vendas::GerarArquivo##Sufixo(const QString &pPasta, TExportarRel pFormato)                         \
    {                                                                                                                  \
        MontarSQL##Sufixo();                                                                                           \
        return Arquivo(Relatorio(S(Layout)), S(Caption), pPasta, pFormato);                                            \
    }

// Each line defines one method, with the layout, then the caption for the preview or the file. The
// layout must be the one whose labels the matching builder sets, or the labels go to a layout that
// is not shown. AnaliticoComRTC uses the macro just for the file; its preview sets one more label
// and is written out below.
ZELNAR_VENDAS_GERAR(Analitico, "ppRep_Analitico", "Vendas Resumido")
ZELNAR_VENDAS_ARQUIVO(Analitico, "ppRep_Analitico", "Relatório de Vendas Resumido")
ZELNAR_VENDAS_GERAR(Analitico2, "ppRep_Analitico2", "Vendas Resumido (MODELO - 2)")
ZELNAR_VENDAS_ARQUIVO(Analitico2, "ppRep_Analitico2", "Relatório de Vendas Resumido")
ZELNAR_VENDAS_GERAR(Analitico3, "ppRep_Analitico3", "Vendas Resumido (MODELO - 3)")
ZELNAR_VENDAS_ARQUIVO(AnaliticoComRTC, "ppRep_AnaliticoComRTC", "Relatório de Vendas Resumido Com RTC")
ZELNAR_VENDAS_GERAR(AnaliticoEspecificacao, "ppRep_AnaliticoEspecificacao", "Vendas Resumido por Especificação")
ZELNAR_VENDAS_ARQUIVO(AnaliticoEspecificacao, "ppRep_AnaliticoEspecificacao",
                      "Relatório de Vendas Resumido por Especificação")
ZELNAR_VENDAS_GERAR(Clientes, "ppRep_Clientes", "Vendas por Clientes")
ZELNAR_VENDAS_ARQUIVO(Clientes, "ppRep_Clientes", "Relatório de Vendas por Cliente")
ZELNAR_VENDAS_GERAR(Clientes2, "ppRep_Clientes2", "Vendas por Cliente (MODELO - 2)")
ZELNAR_VENDAS_ARQUIVO(Clientes2, "ppRep_Clientes2", "Relatório de Vendas por Cliente - (MODELO 2)")
ZELNAR_VENDAS_GERAR(Clientes3, "ppRep_Clientes3", "Vendas por Cliente (MODELO - 3)")
ZELNAR_VENDAS_ARQUIVO(Clientes3, "ppRep_Clientes3", "Relatório de Vendas por Cliente - (MODELO 3)")
ZELNAR_VENDAS_GERAR(GrupoClientes, "ppRep_GrupoClientes", "Vendas por Grupo de Cliente")
ZELNAR_VENDAS_ARQUIVO(GrupoClientes, "ppRep_GrupoClientes", "Relatório de Vendas por Grupo de Cliente")
ZELNAR_VENDAS_GERAR(Vendedor, "ppRep_Vendedor", "Vendas por Vendedor/Representante (Pedido de Venda)")
ZELNAR_VENDAS_ARQUIVO(Vendedor, "ppRep_Vendedor", "Relatório de Vendas por Vendedor/Representante (Pedido de Venda)")
ZELNAR_VENDAS_GERAR(VendedorNotaFiscal, "ppRep_VendedorNotaFiscal", "Vendas por Vendedor/Representante (Nota Fiscal)")
ZELNAR_VENDAS_ARQUIVO(VendedorNotaFiscal, "ppRep_VendedorNotaFiscal",
                      "Relatório de Vendas por Vendedor/Representante (Nota Fiscal)")
ZELNAR_VENDAS_GERAR(VendedorExterno, "ppRep_VendedorExterno",
                    "Vendas por Vendedor Ext./Representante (Pedido de Venda)")
ZELNAR_VENDAS_ARQUIVO(VendedorExterno, "ppRep_VendedorExterno",
                      "Relatório de Vendas por Vendedor Ext./Representante (Pedido de Venda)")
ZELNAR_VENDAS_GERAR(VendedorExternoNotaFiscal, "ppRep_VendedorExternoNotaFiscal",
                    "Vendas por Vendedor Ext./Representante (Nota Fiscal)")
ZELNAR_VENDAS_ARQUIVO(VendedorExternoNotaFiscal, "ppRep_VendedorExternoNotaFiscal",
                      "Relatório de Vendas por Vendedor Ext./Representante (Nota Fiscal)")
ZELNAR_VENDAS_GERAR(VendedorMediaVendas, "ppRep_VendedorMediaVendas",
                    "Vendas por Vendedor/Representante (Média de vendas)")
ZELNAR_VENDAS_ARQUIVO(VendedorMediaVendas, "ppRep_VendedorMediaVendas",
                      "Relatório de Vendas por Vendedor/Representante (Média de vendas)")
ZELNAR_VENDAS_GERAR(ResumidoPorVendedor, "ppRep_VendedorResumido", "Resumido Por Vendedor")
ZELNAR_VENDAS_GERAR(Usuario, "ppRep_Usuario", "Vendas por Usuário")
ZELNAR_VENDAS_ARQUIVO(Usuario, "ppRep_Usuario", "Relatório de Vendas por Usuário")
ZELNAR_VENDAS_GERAR(Fornecedor, "ppRep_Fornecedor", "Relatório de Vendas por Fornecedor")
ZELNAR_VENDAS_ARQUIVO(Fornecedor, "ppRep_Fornecedor", "Relatório de Vendas por Fornecedor")
ZELNAR_VENDAS_GERAR(TipoPgto, "ppRep_TipoPgto", "Vendas por Tipo Pagamento")
ZELNAR_VENDAS_ARQUIVO(TipoPgto, "ppRep_TipoPgto", "Relatório de Vendas por Tipo Pagamento")
ZELNAR_VENDAS_GERAR(NroFicha, "ppRep_NroFicha", "Vendas com Nro Fichas")
ZELNAR_VENDAS_ARQUIVO(NroFicha, "ppRep_NroFicha", "Relatório com Nro Fichas")
ZELNAR_VENDAS_GERAR(AgrupadoFicha, "ppRep_AgrupadoFicha", "Vendas Agrupadas por Nro Fichas")
ZELNAR_VENDAS_ARQUIVO(AgrupadoFicha, "ppRep_AgrupadoFicha", "Relatório Agrupados por Nro Fichas")

void TDMRel_Vendas::GerarAnaliticoComRTC()
{
    // The builder and the company label both have to be done before Visualizar receives the
    // layout.
    MontarSQLAnaliticoComRTC();
    // Only the preview names the company by its legal name.
    if (FEmpresa != 0)
        SetRotulo(S("vendas/ppRep_AnaliticoComRTC"), S("ppLbl_Empresa_Analitico_RTC"),
                  Procurar(FEmpresa, S("CADASTRO"), S("RAZAO_SOCIAL")));
    Visualizar(Relatorio(S("ppRep_AnaliticoComRTC")), S("Vendas Resumido Com RTC"));
}
