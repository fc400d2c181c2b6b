/*
 * Builds the filtered and sorted order list and binds what the operator typed. RetornaSQL calls
 * RetornaFiltro, which does two things at once: it writes the conditions and stores the typed
 * values in FParametros. AtribuirParametros reads only that copy, so it depends on RetornaFiltro
 * having run for the same text. Ids, dates and codes go into the text itself, since they come from
 * numeric and date fields. A filter value that cannot be used throws while the text is being
 * built, before anything is opened.
 */
#include "pedido/TCns_VendaPedido.h"

#include <QDate>
#include <QLocale>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDataSetPaginado.h"
#include "TAbsDtSet.h"
#include "TAbsTransaction.h"
#include "TAbsMemDataSet.h"
#include "TAbsQuery.h"
#include "TDadosGerais.h"
#include "TField.h"
#include "TPZ_DataBase.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "pedido/uT_Pedido.h"
#include "uT_TipoComumException.h"
#include "enums/TNumericoFiltro.h"

namespace {

// A quoted yyyy-MM-dd literal; the time of day is dropped.
QString DataSQL(TDateTime pData)
{
    return QLatin1Char('\'') + DateTimeToQDate(pData).toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
}

// The order number as the column holds it: at most 20 characters.
constexpr int kNroPedidoMax = 20;

}  // namespace

// The owner also becomes the QObject parent when its component is one; otherwise the cast gives
// null.
TCns_VendaPedido::TCns_VendaPedido(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TBasePesquisaPaginada(AOwner, pBase, dynamic_cast<QObject *>(AOwner.Component()))
{
}

// Reads the Brazilian notation: dots group thousands and the comma is the decimal mark. "1.234,56"
// loses its dot, becomes "1234.56" and is read as 1234.56. An empty text is refused too, so the
// filter tests for that first.
double TCns_VendaPedido::LerTotal(const QString &pTexto)
{
    QString t = pTexto.trimmed();
    // The dots must go before the comma becomes one, or the decimal mark would be removed with
    // them.
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool lOk = false;
    const double v = t.toDouble(&lOk);
    if (!lOk)
        throw TExceptionValidacao(QStringLiteral("Total do pedido inválido: \"%1\"!").arg(pTexto.trimmed()));
    return v;
}

// Picks one of a set of fixed clauses; a value outside the enum sorts by issue date. NRO_PEDIDO
// breaks ties in a stable way.
QString TCns_VendaPedido::Ordenacao(TFiltroPesq pOrdem)
{
    switch (pOrdem) {
    case FiltroPesq_Saida: return S("order by Ped.DATA_SAIDA_ENTRADA desc, Ped.NRO_PEDIDO desc");
    case FiltroPesq_ID: return S("order by Ped.ID desc, Ped.NRO_PEDIDO desc");
    // The number is text, so its length is compared first: 100 then comes before 99, which plain
    // text order would put on top.
    case FiltroPesq_Pedido: return S("order by char_length(Ped.NRO_Pedido) desc, Ped.NRO_Pedido desc");
    case FiltroPesq_Razao: return S("order by LKP_EMPRESA asc, Ped.NRO_PEDIDO desc");
    case FiltroPesq_Cliente: return S("order by LKP_CADASTRO_RAZAO asc, Ped.NRO_PEDIDO desc ");
    case FiltroPesq_Situacao: return S("order by LKP_PEDIDO_SITUACAO asc, Ped.NRO_PEDIDO desc ");
    case FiltroPesq_Prioridade: return S("order by PRIORIDADE_ENTREGA DESC, Ped.NRO_PEDIDO desc ");
    case FiltroPesq_Emissao:
    default: return S("order by Ped.DATA_EMISSAO desc, Ped.NRO_PEDIDO desc");
    }
}

QString TCns_VendaPedido::RetornaSQL()
{
    // NRO_NOTA is the first invoice whose STATUS is not 2; the FNroNota filter repeats this
    // subquery and the two must stay alike.
    QString r = S("select Ped.*, Emp.FANTASIA LKP_EMPRESA, Emp.ID LKP_EMPRESA_ID, Vend.RAZAO_SOCIAL LKP_VENDEDOR,\r"
                  "  Cad.ID LKP_CADASTRO_ID, Cad.RAZAO_SOCIAL LKP_CADASTRO_RAZAO, Cad.FANTASIA LKP_CADASTRO_FANTASIA,\r"
                  "  TpPed.DESCRICAO LKP_TIPO_PEDIDO, TpPed.TIPO LKP_TIPO_PEDIDO_TIPO, FP.DESCRICAO LKP_FATURA_PRAZO,\r"
                  "  (select first 1 NF.NRO_NOTA from NOTA_FISCAL NF where NF.FK_PEDIDO = Ped.ID and NF.STATUS <> 2) NRO_NOTA,\r"
                  "  PedSt.DESCRICAO LKP_PEDIDO_SITUACAO, PedSt.COR SITUACAO_COR,\r"
                  "  TabPre.DESCRICAO TABELA_PRECO_DESCRICAO\r"
                  "from PEDIDO Ped\r"
                  // Outer joins keep the orders the first stream, so the newest-first index gives
                  // the first page without sorting the table; the conditions below make them inner.
                  "left join CADASTRO Emp on (Emp.ID = Ped.FK_EMPRESA)\r"
                  "left join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)\r"
                  "left join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)\r"
                  "left join CADASTRO Vend on (Vend.ID = Ped.FK_VENDEDOR)\r"
                  "left join FATURA_PRAZO FP on (FP.ID = Ped.FK_FATURA_PRAZO)\r"
                  "left join PEDIDO_SITUACAO PedSt on (PedSt.ID = Ped.FK_PEDIDO_SITUACAO)\r"
                  "left join TABELA_PRECO TabPre on (TabPre.ID = Ped.FK_TABELA_PRECO)");
    // This call also fills FParametros, so it has to run for each text built, even if the
    // conditions were known.
    const QString lFiltro = RetornaFiltro();
    if (!lFiltro.trimmed().isEmpty())
        r += S("\rwhere ") + lFiltro;
    return r + S("\r") + Ordenacao(FOrdem);
}

QString TCns_VendaPedido::RetornaFiltro()
{
    QString f;
    // Starts from empty values, so nothing typed for an earlier opening stays behind.
    FParametros = {};
    // For the ids, the invoice number and the situation, 0 means no filter.
    if (FId != 0)
        TPZ_DataBase::FiltraNro(f, S("Ped.ID"), double(FId), Igual);
    if (FEmpresaId != 0)
        TPZ_DataBase::FiltraNro(f, S("Ped.FK_EMPRESA"), double(FEmpresaId), Igual);
    if (FCadastroId != 0)
        TPZ_DataBase::FiltraNro(f, S("Ped.FK_CADASTRO"), double(FCadastroId), Igual);
    const QString lNro = FNroPedido.trimmed();
    if (!lNro.isEmpty()) {
        // Refused here because the SQL casts the parameter to varchar(20), and Firebird raises an
        // error when a longer text is cast.
        if (lNro.size() > kNroPedidoMax)
            throw TExceptionValidacao(QStringLiteral("O número do pedido tem no máximo %1 caracteres!").arg(kNroPedidoMax));
        FParametros.NroPedido = lNro;
        // 12 finds 12 and 12B, never 120 nor 12BC.
        TPZ_DataBase::Filtro(f, S("(trim(Ped.NRO_PEDIDO) = cast(:NRO_PEDIDO as varchar(20)) or "
                                  "(char_length(trim(Ped.NRO_PEDIDO)) = char_length(cast(:NRO_PEDIDO as varchar(20))) + 1 "
                                  "and trim(Ped.NRO_PEDIDO) starting with cast(:NRO_PEDIDO as varchar(20)) "
                                  "and right(trim(Ped.NRO_PEDIDO), 1) not between '0' and '9'))"));
    }
    // The customer name field wins; the search line counts only when that field is blank.
    const QString lNome = (FCadastroNome.trimmed().isEmpty() ? FFiltroPadrao : FCadastroNome).trimmed();
    if (!lNome.isEmpty()) {
        FParametros.CadastroNome = lNome;
        TPZ_DataBase::Filtro(f, S("upper(Cad.RAZAO_SOCIAL) like '%' || upper(cast(:CADASTRO_NOME as varchar(100))) || '%'"));
    }
    if (!FSeuNroPedido.trimmed().isEmpty()) {
        // Found anywhere in the column like the name, but without upper on either side.
        FParametros.SeuNroPedido = FSeuNroPedido.trimmed();
        TPZ_DataBase::Filtro(f, S("Ped.SEU_NRO_PEDIDO like '%' || cast(:SEU_NRO_PEDIDO as varchar(100)) || '%'"));
    }
    // Compares the one invoice number shown in the list, not every invoice of the order.
    if (FNroNota != 0)
        TPZ_DataBase::Filtro(f, S("(select first 1 NF.NRO_NOTA from NOTA_FISCAL NF where NF.FK_PEDIDO = Ped.ID and "
                                  "NF.STATUS <> 2) = %1").arg(FNroNota));
    if (FSituPedido != 0)
        TPZ_DataBase::FiltraNro(f, S("Ped.FK_PEDIDO_SITUACAO"), double(FSituPedido), Igual);
    if (!FTotalPedido.trimmed().isEmpty()) {
        // LerTotal may throw here. In the SQL the value is cast to numeric(18,4), so the equality
        // is between decimals and not against a binary fraction.
        FParametros.Total = LerTotal(FTotalPedido);
        TPZ_DataBase::Filtro(f, S("Ped.TOTAL_PEDIDO = cast(:TOTAL_PEDIDO as numeric(18,4))"));
    }
    // A period needs both ends; with just one of them set it is ignored.
    if (FPeriodoInicial > 0 && FPeriodoFinal > 0) {
        const QString lColuna = FPeriodo == PedPer_EntradaSaida ? S("Ped.DATA_SAIDA_ENTRADA")
                                : FPeriodo == PedPer_Previsao   ? S("Ped.DATA_PREVISAO")
                                                                : S("Ped.DATA_EMISSAO");
        // Casting the column to a date drops its time, so orders made during the final day are
        // included.
        TPZ_DataBase::Filtro(f, S("cast(%1 as date) between %2 and %3").arg(lColuna, DataSQL(FPeriodoInicial),
                                                                            DataSQL(FPeriodoFinal)));
    }
    // 0 is a status like the others, so a separate switch and not the value tells whether to
    // filter.
    if (FStatusFiltrar)
        TPZ_DataBase::FiltraNro(f, S("Ped.STATUS"), double(FStatus), Igual);
    // Applied on every opening, with 0 as a kind of its own; the list cannot show several kinds
    // together.
    TPZ_DataBase::Filtro(f, S("TpPed.TIPO = %1").arg(FTipoPedTipo));
    TPZ_DataBase::Filtro(f, S("Emp.ID is not null and Cad.ID is not null"));
    if (FFiltraClienteVenda && GSysCfg()) {
        // Without a current user the seller id is 0, and the rule below is still applied with it.
        const qint32 lVendedor = DadosGerais && DadosGerais->UsuarioAtual() ? DadosGerais->UsuarioAtual()->FuncionarioInt : 0;
        switch (GSysCfg()->Geral()->Venda()->VisualizacaoVendVenda) {
        case TVisuVen_ClientesVendedor: {
            const Variant lTipo = Transaction()->AbsDataBase()->GetLookup(lVendedor, S("ID"), S("CADASTRO"), S("TIPO_VENDEDOR"), QString(),
                                                    Transaction(), false);
            // Kind 0 matches the customer's FK_VENDEDOR and kind 1 its FK_REPRESENTANTE; a missing
            // kind becomes -1 and ends in the condition that is false for every row.
            const int t = lTipo.IsNull() || lTipo.IsEmpty() ? -1 : lTipo.AsInteger();
            // A seller of a kind the rule does not know sees no orders.
            if (t == 0 || t == 1)
                TPZ_DataBase::Filtro(f, S("Ped.FK_CADASTRO in (select C.ID from CADASTRO C where C.%1 = %2)")
                                            .arg(t == 0 ? S("FK_VENDEDOR") : S("FK_REPRESENTANTE"))
                                            .arg(lVendedor));
            else
                TPZ_DataBase::Filtro(f, S("1 = 0"));
            break;
        }
        case TVisuVen_ClientesGrupoVenda:
            // In the group items TIPO 1 ties a seller and TIPO 0 a customer to a group: the inner
            // select finds the seller's groups, the outer one the customers of those groups.
            TPZ_DataBase::Filtro(f, S("Ped.FK_CADASTRO in (select GVC.FK_CADASTRO from CADASTRO_GRUPO_VENDA_ITEM GVC "
                                      "where GVC.TIPO = 0 and GVC.FK_CADASTRO_GRUPO_VENDA in (select "
                                      "GVV.FK_CADASTRO_GRUPO_VENDA from CADASTRO_GRUPO_VENDA_ITEM GVV where GVV.TIPO = 1 "
                                      "and GVV.FK_CADASTRO = %1))")
                                        .arg(lVendedor));
            break;
        // Other settings of the rule add no condition.
        default:
            break;
        }
    }
    return f;
}

void TCns_VendaPedido::AtribuirParametros(TAbsStatement &pStatement)
{
    // A condition left out of the text leaves no parameter, so each one is looked up and bound
    // only when found.
    if (TAbsParam *p = pStatement.FindParam(S("NRO_PEDIDO")))
        p->SetAsString(FParametros.NroPedido);
    if (TAbsParam *p = pStatement.FindParam(S("CADASTRO_NOME")))
        p->SetAsString(FParametros.CadastroNome);
    if (TAbsParam *p = pStatement.FindParam(S("SEU_NRO_PEDIDO")))
        p->SetAsString(FParametros.SeuNroPedido);
    if (TAbsParam *p = pStatement.FindParam(S("TOTAL_PEDIDO")))
        p->SetValue(Variant(FParametros.Total));
}

void TCns_VendaPedido::LimpaFiltro()
{
    FId = 0;
    FEmpresaId = 0;
    FCadastroId = 0;
    FCadastroNome.clear();
    FFiltroPadrao.clear();
    FNroPedido.clear();
    FSeuNroPedido.clear();
    FNroNota = 0;
    FSituPedido = 0;
    FTotalPedido.clear();
    FPeriodo = PedPer_Emissao;
    FPeriodoInicial = 0;
    FPeriodoFinal = 0;
    // Goes back to kind 0, so a caller listing another kind must set it again before each opening.
    FTipoPedTipo = 0;
    FFiltraClienteVenda = false;
}

void TCns_VendaPedido::AfterOpenDtSet()
{
    TBasePesquisaPaginada::AfterOpenDtSet();
    // Only the shown text changes; the field keeps its numeric status for code that reads it.
    if (TField *f = DtSet()->FindField(S("STATUS")))
        f->OnGetText = [](TField *s, QString &t, bool) {
            t = s->IsNull() ? QString() : PedidoTextos::Texto(PedidoTextos::Status(), s->AsInteger());
        };
}
