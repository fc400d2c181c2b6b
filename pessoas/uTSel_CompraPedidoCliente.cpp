/*
 * Builds and runs two searches over customer orders, one listing whole orders and the other
 * listing order lines. Abrir loads the rows through LoadFromDB inside a transaction, and
 * RetornaSQL takes its conditions from RetornaFiltro, which starts from the conditions both
 * searches share. The order search then makes a second pass over the loaded rows to fill the
 * payment text of each one. That pass reuses the same transaction object, so the load must have
 * been committed before it begins.
 */
#include "pessoas/uTSel_CompraPedidoCliente.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDtSetTemp.h"
#include "TPZ_DataBase.h"
#include "enums/TNumericoFiltro.h"

namespace {

// The value travels as a double, which holds every qint32 exactly, so ids lose nothing on the way.
void Numero(QString &f, const char *pCampo, double pValor)
{
    TPZ_DataBase::FiltraNro(f, S(pCampo), pValor, Igual);
}

// Appends to f the conditions for the criteria that are set and leaves f untouched for the others;
// with nothing set it stays empty, which the callers read as no filter.
void Comuns(QString &f, int pTipoPedidoTipo, qint32 pEmpresa, qint32 pCadastro, const QString &pNumero,
            TDateTime pIni, TDateTime pFim)
{
    // 255 stands for any type, because 0 is a value that can be searched for. The condition is on
    // the joined TIPO_PEDIDO row, so setting it also drops orders that have no type.
    if (pTipoPedidoTipo != 255)
        Numero(f, "TpPed.TIPO", pTipoPedidoTipo);
    if (pEmpresa != 0)
        Numero(f, "Ped.FK_EMPRESA", pEmpresa);
    if (pCadastro != 0)
        Numero(f, "Ped.FK_CADASTRO", pCadastro);
    // The number is operator text: through the builders' quoting, never concatenated.
    if (!pNumero.trimmed().isEmpty())
        TPZ_DataBase::FiltraStr(f, S("Ped.NRO_PEDIDO"), pNumero.trimmed());
    // The period counts only when both ends are set and in order. With just a start date, or with
    // a start after the end, no date condition is added at all.
    if (pIni != 0 && pFim != 0 && pIni <= pFim)
        TPZ_DataBase::FiltraData(f, S("Ped.DATA_EMISSAO"), pIni, pFim);
}

// Runs the load in one transaction and passes a failure on after undoing it. StartTransaction
// stays outside the try, so a transaction that never began is not rolled back.
void AbrirNaTransacao(TBaseSelecao *s)
{
    s->Transaction()->StartTransaction();
    try {
        s->LoadFromDB();
        s->Transaction()->Commit();
    } catch (...) {
        s->Transaction()->Rollback();
        throw;
    }
}

}  // namespace

QString TSel_CompraPedidoCliente::RetornaSQL()
{
    const QString f = RetornaFiltro();
    // PAGAMENTO comes back as an empty text of 80 characters so that the dataset has a field for
    // CarregaPagamento to write into. The left joins keep orders without a payment term or type,
    // while the inner joins require both the party and the company.
    QString s = S("select first 500 Ped.ID, Ped.FK_EMPRESA, Ped.FRETE_POR_CONTA, Ped.STATUS, Ped.NRO_PEDIDO, "
                  "FAT.DESCRICAO LKP_FATURA_PRAZO, FAT.ID LKP_FATURA_ID, Cad_Empresa.RAZAO_SOCIAL LKP_EMP_RAZAO_SOCIAL, "
                  "Cad_Empresa.FANTASIA LKP_EMP_FANTASIA, Cad.RAZAO_SOCIAL LKP_RAZAO_SOCIAL, TpPed.DESCRICAO "
                  "LKP_TIPO_PEDIDO, cast('' as varchar(80)) PAGAMENTO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, "
                  "Ped.TOTAL_PEDIDO\r"
                  "from PEDIDO Ped\r"
                  "inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)\r"
                  "inner join CADASTRO Cad_Empresa on (Cad_Empresa.ID = Ped.FK_EMPRESA)\r"
                  "left join FATURA_PRAZO FAT on (FAT.ID = Ped.FK_FATURA_PRAZO)\r"
                  "left join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)");
    // With a filter only orders that have lines are listed.
    if (!f.isEmpty())
        s += S("\r where Exists(Select first 1 PedIt.ID from PEDIDO_ITEM PedIt where PedIt.FK_PEDIDO = Ped.ID) and ") + f;
    // Order replaces the whole clause, so it must include the words "order by". The limit applies
    // after sorting: by default the 500 oldest orders are the ones kept.
    s += S("\r") + (Order.isEmpty() ? S("order by Ped.DATA_EMISSAO, Cad.RAZAO_SOCIAL") : Order);
    return s;
}

QString TSel_CompraPedidoCliente::RetornaFiltro()
{
    QString f;
    Comuns(f, TipoPedidoTipo, EmpresaId, CadastroId, Num_pedido, DataIni, DataFim);
    return f;
}

void TSel_CompraPedidoCliente::LimpaFiltro()
{
    TipoPedidoTipo = 255;
    EmpresaId = CadastroId = 0;
    Num_pedido.clear();
    DataIni = DataFim = 0;
    Order.clear();
}

// Loads the orders, then walks the dataset once, editing and posting each row with its payment
// text. Controls are disabled during the walk so that bound screens don't follow every step, and
// both ways out enable them again.
void TSel_CompraPedidoCliente::Abrir()
{
    AbrirNaTransacao(this);
    TDtSetTemp *d = DtSet();
    d->DisableControls();
    try {
        for (d->First(); !d->Eof(); d->Next()) {
            d->Edit();
            CarregaPagamento();
            d->Post();
        }
        // The walk ends past the last row; this puts the cursor back on the first one.
        d->First();
    } catch (...) {
        // A failure between Edit and Post leaves the row in edit state, which has to be cancelled
        // before the error goes on.
        if (d->State() != dsBrowse)
            d->Cancel();
        d->EnableControls();
        throw;
    }
    d->EnableControls();
}

// Works on the current row of DtSet(), which Abrir has already put in edit state. It opens a
// transaction of its own for every order, so a list of 500 orders runs 500 of these queries.
void TSel_CompraPedidoCliente::CarregaPagamento()
{
    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        TAbsQuery q(t);
        q.SQL().SetText(S("select\r  tp.DESCRICAO,\r  cx.FK_PEDIDO\rfrom\r  CAIXA_ITEM cx\r  inner join TIPO_PAGAMENTO tp on "
                          "(tp.ID = cx.FK_TIPO_PAGAMENTO)\rwhere\r  cx.FK_PEDIDO = :ID"));
        q.ParamByName(S("ID")).SetAsInteger(DtSet()->FieldByName(S("ID"))->AsInteger());
        q.Open();
        QString lTexto;
        // Each description is prefixed with a slash and empty ones are skipped: "Dinheiro", "" and
        // "Cartão" give "/Dinheiro/Cartão". A payment type used twice on an order appears twice.
        while (!q.Eof()) {
            if (!q.Field(0).AsString().isEmpty())
                lTexto += S("/") + q.Field(0).AsString();
            q.Next();
        }
        q.Close();
        // The column holds 80 characters: a longer list keeps its start.
        DtSet()->FieldByName(S("PAGAMENTO"))->SetAsString(lTexto.left(80));
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }
}

QString TSel_ItemCompraPedido::RetornaSQL()
{
    // Gives one row per order line, with the quantity cut to its whole part (2.75 shows as 2).
    // Subgroup and group are left joins, so a product without them is still listed. Sorting is
    // newest first, so the limit keeps the most recent lines.
    const QString f = RetornaFiltro();
    return S("select first 500 Ped.ID, Ped.NRO_PEDIDO, Ped.FK_EMPRESA, PedIt.FK_PRODUTO, "
             "cast(trunc(PedIt.QUANTIDADE) as integer) QUANTIDADE, PedIt.VALOR_UNITARIO, Cad_Empresa.RAZAO_SOCIAL "
             "LKP_EMP_RAZAO_SOCIAL, Pro.DESCRICAO, Cad_Empresa.FANTASIA LKP_EMP_FANTASIA, Cad.RAZAO_SOCIAL "
             "LKP_RAZAO_SOCIAL, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, Ped.TOTAL_PEDIDO, Ped.STATUS, Pro.REFERENCIA\r"
             "from PEDIDO Ped\r"
             "inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)\r"
             "inner join PEDIDO_ITEM PedIt on (PedIt.FK_PEDIDO = Ped.ID)\r"
             "inner join PRODUTO Pro on (Pro.ID = PedIt.FK_PRODUTO)\r"
             "left join PRODUTO_SUBGRUPO PSGP on (PSGP.ID = Pro.FK_PRODUTO_SUBGRUPO)\r"
             "left join PRODUTO_GRUPO PGP on (PGP.ID = PSGP.FK_PRODUTO_GRUPO)\r"
             "inner join CADASTRO Cad_Empresa on (Cad_Empresa.ID = Ped.FK_EMPRESA)\r"
             "left join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)") +
           (f.isEmpty() ? QString() : S(" where ") + f) + S("\rorder By Ped.DATA_EMISSAO desc, Ped.NRO_PEDIDO desc");
}

QString TSel_ItemCompraPedido::RetornaFiltro()
{
    QString f;
    Comuns(f, TipoPedidoTipo, EmpresaId, CadastroId, Num_pedido, DataIni, DataFim);
    // Status follows the type's convention: 255 means any, and 0 is a real value to filter on.
    if (Status != 255)
        Numero(f, "Ped.STATUS", Status);
    // A group condition drops products that have no subgroup, since the group is reached only
    // through it.
    if (ProdutoGrupo != 0)
        Numero(f, "PGP.ID", ProdutoGrupo);
    if (ProdutoSubGrupo != 0)
        Numero(f, "PSGP.ID", ProdutoSubGrupo);
    if (ProdutoID != 0)
        Numero(f, "PedIt.FK_PRODUTO", ProdutoID);
    return f;
}

// The criteria not reset here go on narrowing the next search until the caller changes them.
void TSel_ItemCompraPedido::LimpaFiltro()
{
    TipoPedidoTipo = 255;
    Status = 255;
    ProdutoGrupo = ProdutoSubGrupo = 0;
    DataIni = DataFim = 0;
}

// One statement brings everything this list shows, so no second pass over the rows is needed.
void TSel_ItemCompraPedido::Abrir()
{
    AbrirNaTransacao(this);
}
