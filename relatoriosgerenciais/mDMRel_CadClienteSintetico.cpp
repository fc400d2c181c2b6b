/*
 * Builds the short customer list in several variants, each with its own layout, clauses and
 * SELECT. The public methods come in pairs, a preview and a file, and lead into Preview or
 * GerarArquivoDe with a fixed variant. Both call MontarSQL first, which gets the condition and
 * notes from the shared filter, adds the customer flag, sets the labels and totals the variant
 * uses and prepares the statement. Only then is the layout shown or written, so its notes and its
 * rows come from the same filter.
 */
#include "relatoriosgerenciais/mDMRel_CadClienteSintetico.h"

#include <vector>

#include "TPZ_DataBase.h"
#include "reports/TRelItem.h"
#include "reports/TRelatorio.h"
#include "relatoriosgerenciais/mDMRel_CadClienteAnalitico.h"

namespace {

using C = TFiltroCliente::TClausula;
using V = TDMRel_CadClienteSintetico::TVariante;

// Which of the shared clauses each variant applies, in the shared order.
std::vector<C> Clausulas(V v)
{
    // The list is built up by variant: Modelo2 gets 11 clauses, Plano 14 with its three extra
    // ones, and Representante 12, since it loses Codigo and gains two. Modelo4 alone takes the
    // period clause without the cast.
    std::vector<C> r{v == V::Modelo4 ? C::PeriodoSemCast : C::Periodo, C::Status};
    if (v != V::Representante)
        r.push_back(C::Codigo);
    for (C c : {C::Regiao, C::Cidade, C::UF, C::RamoAtividade, C::Pessoa, C::AprovadoSite, C::Convenio, C::TpConsulta})
        r.push_back(c);
    // Plano is also the only variant whose statement joins CADASTRO_INTERESSES; check the joins
    // before giving these clauses to another one.
    if (v == V::Plano)
        for (C c : {C::Grupos, C::SubGrupos, C::Empresa})
            r.push_back(c);
    if (v == V::Representante)
        for (C c : {C::Representante, C::TipoVendedor})
            r.push_back(c);
    return r;
}

// Gives Montar the wording of the notes. Email and Representante, which have their own, print
// period and notes in one label; the others keep the default style.
TFiltroCliente::TEstiloNotas Estilo(V v)
{
    if (v == V::Email)
        return {" Somente Clientes ", ", "};
    if (v == V::Representante)
        return {" Somente Clientes ", " - "};
    return {};
}

// Turns the status into three columns of 0 or 1, so that adding up a column counts the customers
// with that status: status 1 gives 0, 1, 0. The text ends without a comma and must therefore be
// the last part of the column list, right before FROM.
const char *const kFlags =
    "CASE CAD.STATUS When 0 Then 1 Else 0 END as CADASTROINDEFINIDO,\r"
    "CASE CAD.STATUS When 1 Then 1 Else 0 END as CADASTROATIVO,\r"
    "CASE CAD.STATUS When 2 Then 1 Else 0 END as CADASTROINATIVO\r";
// The type test belongs to the join, so a customer without an address of type 0 is kept with empty
// address columns.
const char *const kEndereco = "LEFT JOIN CADASTRO_ENDERECO ENDE ON (CAD.ID = ENDE.FK_CADASTRO and ENDE.TIPO_ENDERECO = 0)\r";
// The statements that use this pair select nothing from REG or CC; the joins are there for the
// filter conditions.
const char *const kRegiaoCrediario =
    "LEFT JOIN REGIAO REG ON (REG.ID = CAD.FK_REGIAO)\r"
    "LEFT JOIN CADASTRO_CREDIARIO CC ON (CC.FK_CADASTRO = CAD.ID)\r";

// Status 0, 1 or 2 shows its one total; any other value every total. In the seller
// list the captions always print: only the sums and the grand total follow the rule.
void Totais(TDMRel_Padrao &m, const QString &pLayout, qint32 pStatus, bool pCaptionsSempre)
{
    // The position in this list is the status code, and the word completes the names of the layout
    // items. With status 1 only ppDBCalc_TotalAtivos stays visible among the sums, and the grand
    // total is hidden; with -1 everything shows.
    const char *const kNomes[] = {"Indefinidos", "Ativos", "Inativos"};
    const bool lTodos = pStatus < 0 || pStatus > 2;
    for (int i = 0; i < 3; ++i) {
        const bool v = lTodos || pStatus == i;
        m.SetVisivel(pLayout, QStringLiteral("ppDBCalc_Total") + QLatin1String(kNomes[i]), v);
        m.SetVisivel(pLayout, QStringLiteral("ppLbl_Total") + QLatin1String(kNomes[i]), v || pCaptionsSempre);
    }
    m.SetVisivel(pLayout, QStringLiteral("ppDBCalc_TotalGeral"), lTodos);
    m.SetVisivel(pLayout, QStringLiteral("ppLbl_TotalGeral"), lTodos);
}

}  // namespace

TDMRel_CadClienteSintetico::TDMRel_CadClienteSintetico(TComponent *AOwner, TAbsDataBase *pBase)
    : TDMRel_Padrao(AOwner, QStringLiteral("Pipeline"), pBase)
{
}

QString TDMRel_CadClienteSintetico::NomeLayout(TVariante pVariante)
{
    // There is no default branch, so a compiler can warn when a new variant is not handled. A
    // value outside the list falls through to an empty name.
    switch (pVariante) {
    case Plano: return QStringLiteral("ppRep_Sintetico");
    case Modelo2: return QStringLiteral("ppRep_Sintetico2");
    case Modelo3: return QStringLiteral("ppRep_Sintetico3");
    case Modelo4: return QStringLiteral("ppRep_Sintetico4");
    case Modelo5: return QStringLiteral("ppRep_Sintetico5");
    case Email: return QStringLiteral("ppRep_SinteticoEmail");
    case Representante: return QStringLiteral("ppRep_SinteticoPorRepresentante");
    }
    return QString();
}

// Plano and the numbered models share the last caption; only Email and Representante are told
// apart by title.
QString TDMRel_CadClienteSintetico::Caption(TVariante pVariante)
{
    if (pVariante == Email)
        return QStringLiteral("Sintético de Clientes (Email)");
    if (pVariante == Representante)
        return QStringLiteral("Sintético de Clientes por Representante");
    return QStringLiteral("Sintético de Clientes");
}

QString TDMRel_CadClienteSintetico::MontarSQL(TVariante pVariante)
{
    const QString r = NomeLayout(pVariante);
    const std::vector<C> lClausulas = Clausulas(pVariante);
    // Not const, because the customer flag is added to f.Filtro next. The statements below rely on
    // that: they put the filter straight after WHERE or AND without testing whether it is empty.
    TResultado f = Montar(lClausulas, Estilo(pVariante));
    // Every variant names the customer flag in its filter, so its WHERE always exists.
    TPZ_DataBase::FiltraStr(f.Filtro, QStringLiteral("Cad.CHK_CLIENTE"), QStringLiteral("S"), TStringFiltro::IgualA);
    // Used by the numbered models. Plano and Email write their own ordering, and Representante
    // sorts by column position.
    const QString lOrdem = Ordem() != 0 ? QStringLiteral("CAD.RAZAO_SOCIAL") : QStringLiteral("CAD.ID asc");
    const QString lSubTitulo = QStringLiteral("Relatório Sintético");
    QString s;
    switch (pVariante) {
    case Plano:
    case Email:
        // Only Plano needs DISTINCT: its join to the interests can repeat a customer once per
        // interest, and as no interest column is selected the repeated rows are equal and
        // collapse. With DISTINCT the sort columns should stay in the select list, as CAD.ID and
        // CAD.RAZAO_SOCIAL do.
        s = QStringLiteral("SELECT ") + (pVariante == Plano ? QStringLiteral("DISTINCT ") : QString()) +
            QStringLiteral("CAD.ID, CAD.RAZAO_SOCIAL, CAD.FANTASIA, ENDE.FONE, ENDE.CIDADE, ENDE.UF, CAD.STATUS,\r") +
            (pVariante == Email ? QStringLiteral("CAD.E_MAIL,\r") : QString()) + QLatin1String(kFlags) +
            QStringLiteral("FROM CADASTRO CAD\r") + QLatin1String(kEndereco) +
            (pVariante == Plano ? QStringLiteral("LEFT JOIN CADASTRO_INTERESSES Ints ON (Ints.FK_CADASTRO = CAD.ID)\r")
                                : QString()) +
            QLatin1String(kRegiaoCrediario) + QStringLiteral("WHERE (CAD.CHK_CLIENTE = 'S')\rAND ") + f.Filtro +
            QStringLiteral("\rORDER BY ") + (Ordem() != 0 ? QStringLiteral("CAD.RAZAO_SOCIAL") : QStringLiteral("CAD.ID"));
        if (pVariante == Plano) {
            SetRotulo(r, QStringLiteral("ppLbl_Periodo"), f.Periodo);
            SetRotulo(r, QStringLiteral("ppLbl_Cad_Sint_SubTitulo"), lSubTitulo + f.SubTitulo);
        } else {
            // The email layout has one label for both notes. The blank is added only when there is
            // a period, and trimming removes the outer blanks of the subtitle, so neither case
            // starts with a gap.
            SetRotulo(r, QStringLiteral("ppLbl_SubEmail"),
                   (f.Periodo.isEmpty() ? QString() : f.Periodo + QLatin1Char(' ')) + f.SubTitulo.trimmed());
        }
        Totais(*this, r, Status(), false);
        break;
    // Both models share this statement and differ in ULTIMA_COMPRA: Modelo2 shows the highest
    // order number, Modelo3 the latest issue date. The GROUP BY goes by position and skips 8,
    // which is that aggregate; a column added to the SELECT shifts these numbers and they must be
    // changed with it.
    case Modelo2:
    case Modelo3:
        // The balance per customer is summed in its own query, before the orders are joined.
        // Summed after that join, a customer with three orders would have the debt counted three
        // times. An instalment of 100 with fine 2, interest 1, discount 3 and 50 paid adds 100 + 2
        // + 1 - 3 - 50 = 50. Each amount goes through COALESCE, as one null would void the whole
        // instalment. A balance that is zero or absent prints "Nada Consta".
        s = QStringLiteral(
                "WITH Saldo_Devedor AS (SELECT CT.FK_CADASTRO, SUM(COALESCE(CP.VALOR_PARCELA, 0) + "
                "COALESCE(CP.VALOR_MULTA, 0) + COALESCE(CP.VALOR_JUROS, 0) + COALESCE(CP.ACRESCIMO_FINANCEIRO, 0) - "
                "COALESCE(CP.VALOR_DESCONTO, 0) - COALESCE(CP.TAXA_FINANCEIRA, 0) - COALESCE(CP.VALOR_PAGO, 0)) AS SALDO\r"
                "FROM CONTA_PARCELA CP INNER JOIN CONTA CT ON (CT.ID = CP.FK_CONTA) where Ct.origem=1 "
                "GROUP BY CT.FK_CADASTRO)\r"
                "SELECT CAD.ID, CAD.RAZAO_SOCIAL, CAD.FANTASIA, ENDE.FONE, ENDE.CIDADE, ENDE.UF, CAD.STATUS,\r") +
            (pVariante == Modelo2 ? QStringLiteral("'Nro. Ped.: ' || MAX(PED.NRO_PEDIDO) AS ULTIMA_COMPRA,\r")
                                  : QStringLiteral("MAX(PED.DATA_EMISSAO) AS ULTIMA_COMPRA,\r")) +
            QStringLiteral("CASE WHEN COALESCE(SD.SALDO, 0) = 0 THEN 'Nada Consta' "
                           "ELSE 'Devendo R$' || SD.SALDO END AS SALDO_DEVEDOR,\r") +
            QLatin1String(kFlags) + QStringLiteral("FROM CADASTRO CAD\r") + QLatin1String(kEndereco) +
            QStringLiteral("LEFT JOIN PEDIDO PED ON (PED.FK_CADASTRO = CAD.ID)\r"
                           "LEFT JOIN REGIAO REG ON (REG.ID = CAD.FK_REGIAO)\r"
                           "LEFT JOIN Saldo_Devedor SD ON (SD.FK_CADASTRO = CAD.ID)\r"
                           "LEFT JOIN CADASTRO_CREDIARIO CC ON (CC.FK_CADASTRO = CAD.ID)\r"
                           "where ") +
            f.Filtro + QStringLiteral("\rgroup by 1,2,3,4,5,6,7,9,10,11,12 ORDER BY ") + lOrdem;
        // The two layouts hold the same notes under different label names, so the name has to
        // follow the variant.
        SetRotulo(r, pVariante == Modelo2 ? QStringLiteral("ppLabel35") : QStringLiteral("ppLabel47"), f.Periodo);
        SetRotulo(r, pVariante == Modelo2 ? QStringLiteral("ppLabel33") : QStringLiteral("ppLabel45"),
               lSubTitulo + f.SubTitulo);
        Totais(*this, r, Status(), false);
        break;
    // The seller join accepts either key, so a customer with internal seller 5 and external seller
    // 9 gives two rows, one under each, and counts in the sums of both kinds. If both keys name
    // the same seller there is one row.
    case Representante:
        // A customer without a seller appears as "SEM VENDEDOR" with id 0 and type 0, so it falls
        // into the internal (VI_) columns; the VE_ columns need type 1. The ordering uses
        // positions: 6 is the seller type, 5 the seller id, then 2 the customer name or 1 the
        // customer id. Columns inserted before these would change the sort without an error.
        s = QStringLiteral(
                "select distinct CAD.ID, CAD.RAZAO_SOCIAL, CAD.FANTASIA,\r"
                "COALESCE(REP.RAZAO_SOCIAL, 'SEM VENDEDOR') AS LKP_REPRESENTANTE, COALESCE(REP.ID, 0) AS "
                "LKP_REPRESENTANTEID,\r"
                "COALESCE(REP.TIPO_VENDEDOR, 0) AS LKP_REP_TIPO_INT,\r"
                "'Vendedor ' || CASE WHEN COALESCE(REP.TIPO_VENDEDOR, 0) = 0 THEN 'Interno' ELSE 'Externo' END AS "
                "LKP_REP_TIPO,\r"
                "ENDE.FONE, ENDE.CIDADE, ENDE.UF, CAD.STATUS,\r"
                "CASE WHEN CAD.STATUS = 0 AND COALESCE(REP.TIPO_VENDEDOR, 0) = 0 THEN 1 ELSE 0 END AS VI_CADASTROINDEFINIDO,\r"
                "CASE WHEN CAD.STATUS = 1 AND COALESCE(REP.TIPO_VENDEDOR, 0) = 0 THEN 1 ELSE 0 END AS VI_CADASTROATIVO,\r"
                "CASE WHEN CAD.STATUS = 2 AND COALESCE(REP.TIPO_VENDEDOR, 0) = 0 THEN 1 ELSE 0 END AS VI_CADASTROINATIVO,\r"
                "CASE WHEN CAD.STATUS = 0 AND REP.TIPO_VENDEDOR = 1 THEN 1 ELSE 0 END AS VE_CADASTROINDEFINIDO,\r"
                "CASE WHEN CAD.STATUS = 1 AND REP.TIPO_VENDEDOR = 1 THEN 1 ELSE 0 END AS VE_CADASTROATIVO,\r"
                "CASE WHEN CAD.STATUS = 2 AND REP.TIPO_VENDEDOR = 1 THEN 1 ELSE 0 END AS VE_CADASTROINATIVO\r"
                "FROM CADASTRO CAD\r"
                "LEFT JOIN CADASTRO REP ON (CAD.FK_VENDEDOR = REP.ID OR CAD.FK_REPRESENTANTE = REP.ID)\r") +
            QLatin1String(kEndereco) + QLatin1String(kRegiaoCrediario) + QStringLiteral("where ") + f.Filtro +
            (Ordem() != 0 ? QStringLiteral("\rorder by 6, 5, 2") : QStringLiteral("\rorder by 6, 5, 1"));
        SetRotulo(r, QStringLiteral("ppLbl_Sintetico"),
               (f.Periodo.isEmpty() ? QString() : f.Periodo + QLatin1Char(' ')) + f.SubTitulo.trimmed());
        Totais(*this, r, Status(), true);
        break;
    case Modelo4:
        // The address expression is borrowed from the analytic report, so both print it alike; it
        // needs the ENDE join added below. The GROUP BY names positions 1 to 15 except 13, which
        // is the MAX of the issue date. As the orders come by LEFT JOIN, a customer who never
        // ordered stays in the list with an empty date.
        s = QStringLiteral("SELECT CAD.ID, CAD.RAZAO_SOCIAL, ") + TDMRel_CadClienteAnalitico::SQLEndereco() +
            QStringLiteral(" AS LKP_ENDERECO,\r"
                           "CAD.FANTASIA, ENDE.FONE, ENDE.CIDADE, ENDE.UF, ENDE.PAIS, ENDE.CELULAR, ENDE.CEP, "
                           "CAD.STATUS, CAGR.DESCRICAO AS GRUPO_EMPRESA,\r"
                           "MAX(PED.DATA_EMISSAO) AS ULTIMA_COMPRA,\r"
                           "CASE CAD.STATUS When 1 Then 1 Else 0 END as CADASTROATIVO,\r"
                           "CASE CAD.STATUS When 2 Then 1 Else 0 END as CADASTROINATIVO\r"
                           "FROM CADASTRO CAD\r") +
            QLatin1String(kEndereco) +
            QStringLiteral("LEFT JOIN PEDIDO PED ON (PED.FK_CADASTRO = CAD.ID)\r"
                           "LEFT JOIN CADASTRO_GRUPO CAGR ON (CAGR.ID = CAD.FK_CADASTRO_GRUPO)\r") +
            QLatin1String(kRegiaoCrediario) + QStringLiteral("where ") + f.Filtro +
            QStringLiteral("\rgroup by 1,2,3,4,5,6,7,8,9,10,11,12,14,15 ORDER BY ") + lOrdem;
        break;
    case Modelo5:
        // This model reads the address of type 2, not 0, so it writes its own join instead of
        // using kEndereco. Positions 1 to 8 are grouped and the ninth column is the MAX of the
        // issue date, which brings the repeated order rows back to one line per group.
        s = QStringLiteral("SELECT CAD.ID, CAD.RAZAO_SOCIAL, ENDE.LOGRADOURO, ENDE.NUMERO, ENDE.FONE, "
                           "REG.DESCRICAO AS REGIAO, CAGR.DESCRICAO AS GRUPO_EMPRESA, CADRAM.DESCRICAO AS "
                           "RAMO_ATIVIDADE,\r"
                           "MAX(PED.DATA_EMISSAO) AS ULTIMA_COMPRA\r"
                           "FROM CADASTRO CAD\r"
                           "LEFT JOIN CADASTRO_ENDERECO ENDE ON (CAD.ID = ENDE.FK_CADASTRO and ENDE.TIPO_ENDERECO = 2)\r"
                           "LEFT JOIN PEDIDO PED ON (PED.FK_CADASTRO = CAD.ID)\r"
                           "LEFT JOIN CADASTRO_GRUPO CAGR ON (CAGR.ID = CAD.FK_CADASTRO_GRUPO)\r"
                           "LEFT JOIN REGIAO REG ON (REG.ID = CAD.FK_REGIAO)\r"
                           "LEFT JOIN CADASTRO_RAMO_ATIVIDADE CADRAM ON (CADRAM.ID = CAD.FK_CAD_RAMO_ATIVIDADE)\r"
                           "LEFT JOIN CADASTRO_CREDIARIO CC ON (CC.FK_CADASTRO = CAD.ID)\r"
                           "where ") +
            f.Filtro + QStringLiteral("\rgroup by 1, 2, 3, 4, 5, 6, 7, 8 order by ") + lOrdem;
        break;
    }
    // The single exit of all variants: the text is prepared for the report and also returned, so a
    // caller can look at the statement without printing.
    PrepararSQL(s);
    return s;
}

void TDMRel_CadClienteSintetico::Preview(TVariante pVariante)
{
    // Must come before Visualizar, as it writes the notes into the layout and prepares its
    // statement; NomeLayout gives both steps the same layout.
    MontarSQL(pVariante);
    Visualizar(Layout(NomeLayout(pVariante)), Caption(pVariante));
}

QString TDMRel_CadClienteSintetico::GerarArquivoDe(TVariante pVariante, const QString &pPasta, TExportarRel pFormato)
{
    MontarSQL(pVariante);
    // Differs from Preview only in the target, so a file holds the same rows and notes as the
    // preview for equal filters.
    return Arquivo(Layout(NomeLayout(pVariante)), Caption(pVariante), pPasta, pFormato);
}

// These pairs only fix the variant. A new variant needs, besides its pair, a case in NomeLayout
// and one in MontarSQL; without the latter an empty statement would be prepared.
void TDMRel_CadClienteSintetico::Gerar() { Preview(Plano); }
QString TDMRel_CadClienteSintetico::GerarArquivo(const QString &p, TExportarRel f) { return GerarArquivoDe(Plano, p, f); }
void TDMRel_CadClienteSintetico::GerarModelo2() { Preview(Modelo2); }
QString TDMRel_CadClienteSintetico::GerarArquivo2(const QString &p, TExportarRel f) { return GerarArquivoDe(Modelo2, p, f); }
void TDMRel_CadClienteSintetico::GerarModelo3() { Preview(Modelo3); }
QString TDMRel_CadClienteSintetico::GerarArquivo3(const QString &p, TExportarRel f) { return GerarArquivoDe(Modelo3, p, f); }
void TDMRel_CadClienteSintetico::GerarPorEmail() { Preview(Email); }
QString TDMRel_CadClienteSintetico::GerarArquivoEmail(const QString &p, TExportarRel f) { return GerarArquivoDe(Email, p, f); }
void TDMRel_CadClienteSintetico::GerarRepresentante() { Preview(Representante); }
QString TDMRel_CadClienteSintetico::GerarArquivoRepresentante(const QString &p, TExportarRel f)
{
    return GerarArquivoDe(Representante, p, f);
}
void TDMRel_CadClienteSintetico::GerarModelo4() { Preview(Modelo4); }
QString TDMRel_CadClienteSintetico::GerarArquivo4(const QString &p, TExportarRel f) { return GerarArquivoDe(Modelo4, p, f); }
void TDMRel_CadClienteSintetico::GerarModelo5() { Preview(Modelo5); }
QString TDMRel_CadClienteSintetico::GerarArquivo5(const QString &p, TExportarRel f) { return GerarArquivoDe(Modelo5, p, f); }
