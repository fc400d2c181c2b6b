/*
 * Records a customer's wish for a product as a row of CADASTRO_PRODUTO_DESEJO, reusing a request
 * still open from the last hour. AddLista checks its arguments, fills the public members of a
 * short-lived entity and calls Execute. Execute asks PedidoAberto for an open row, then either
 * inserts or edits, and saves. The members must be set before Execute, because the new-record
 * handler and the lookup both read them.
 */
#include "pedido/uTOtr_CadastroProdutoListaDesejo.h"

#include <cmath>
#include <memory>

#include "Auxiliares.h"
#include "DateUtils.h"

#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TField.h"
#include "uT_TipoComumException.h"

namespace {

// The open request of the customer for the product made within the last hour, 0 when none.
qint32 PedidoAberto(TAbsDataBase *pBase, qint32 pEmpresa, qint32 pProduto, qint32 pCliente)
{
    // Taken to the minute, as the request's hour is counted.
    const TDateTime lAgora = std::floor(Now() * 1440.0 + 1e-7) / 1440.0;
    TAbsTransaction t(pBase, S("TOtr_CadastroProdutoListaDesejo"));
    t.StartTransaction();
    try {
        TAbsQuery q(&t);
        // The hour runs from the stored seconds, while now is cut to the minute. A request stamped
        // 10:00:20 is still open at 11:00:45, compared as 11:00, and closed at 11:01. The newest
        // one wins when several qualify.
        q.SQL().SetText(S("select first 1 ID from CADASTRO_PRODUTO_DESEJO\r"
                          "where FK_EMPRESA = :EMPRESA and FK_PRODUTO = :PRODUTO and FK_CLIENTE = :CLIENTE\r"
                          "  and TIPO_AVISO = 0 and dateadd(1 hour to DATA_HORA) > :AGORA\r"
                          "order by DATA_HORA desc"));
        q.ParamByName(S("EMPRESA")).SetAsInteger(pEmpresa);
        q.ParamByName(S("PRODUTO")).SetAsInteger(pProduto);
        q.ParamByName(S("CLIENTE")).SetAsInteger(pCliente);
        q.ParamByName(S("AGORA")).SetAsDateTime(lAgora);
        q.Open();
        const qint32 r = q.Eof() ? 0 : q.Field(0).AsInteger();
        q.Close();
        t.Commit();
        return r;
    } catch (...) {
        t.Rollback();
        // Rethrown so that a failed lookup is not taken for "no open request", which would make
        // Execute insert a second row.
        throw;
    }
}

}  // namespace

void TOtr_CadastroProdutoListaDesejo::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("CADASTRO_PRODUTO_DESEJO");
    DefTabela().Generator = S("GEN_CADASTRO_PRODUTO_DESEJO");
    DefTabela().GeneratorField = S("ID");
    DefTabela().SQL_Select = S("select * from CADASTRO_PRODUTO_DESEJO WHERE ID = :ID");
}

void TOtr_CadastroProdutoListaDesejo::CreateAfter()
{
    TBaseSistema::CreateAfter();
    // Attached after the base has run; Incluir relies on this handler to fill the new row, as
    // Execute sets no field in that case.
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
}

void TOtr_CadastroProdutoListaDesejo::DataSetNewRecord(TDataSet *)
{
    Campo(S("FK_EMPRESA"))->SetAsInteger(EmpresaID);
    Campo(S("FK_PRODUTO"))->SetAsInteger(ProdutoID);
    Campo(S("FK_CLIENTE"))->SetAsInteger(ClienteID);
    Campo(S("QTD_DESEJADA"))->SetAsFloat(QuantidadeDesejada);
    Campo(S("TIPO_AVISO"))->SetAsInteger(0);
    Campo(S("DATA_HORA"))->SetAsDateTime(Now());
}

void TOtr_CadastroProdutoListaDesejo::Execute()
{
    const qint32 lAberto = PedidoAberto(Transaction()->AbsDataBase(), EmpresaID, ProdutoID, ClienteID);
    if (lAberto == 0) {
        Incluir();
    } else {
        LoadFromDB({Variant(lAberto)});
        Editar();
        // Restarts the hour, so the request stays open for an hour after the latest wish, not
        // after the first.
        Campo(S("DATA_HORA"))->SetAsDateTime(Now());
        // Adds to what was already asked: an open request of 2 and a new wish of 3 leave 5.
        Campo(S("QTD_DESEJADA"))->SetAsFloat(Campo(S("QTD_DESEJADA"))->AsFloat() + QuantidadeDesejada);
        Campo(S("TIPO_AVISO"))->SetAsInteger(0);
    }
    Gravar();
    SendToDB();
}

void TOtr_CadastroProdutoListaDesejo::AddLista(TBaseOwner pDono, qint32 pEmpresa, qint32 pProduto,
                                               double pQuantidade, qint32 pCliente)
{
    if (pEmpresa == 0)
        throw TExceptionValidacao(S("O Campo empresa não pode estar em branco!"));
    if (pProduto == 0)
        throw TExceptionValidacao(S("Informe um produto!"));
    if (pQuantidade <= 0)
        throw TExceptionValidacao(S("A quantidade deve ser maior que zero!"));
    if (pCliente == 0)
        throw TExceptionValidacao(S("O Campo cliente não pode estar em branco!"));
    // The pointer destroys the entity on return, also when Execute throws.
    std::unique_ptr<TOtr_CadastroProdutoListaDesejo> e(
        TBase::Create<TOtr_CadastroProdutoListaDesejo>(pDono, TBaseDadosPadrao::BD()));
    e->EmpresaID = pEmpresa;
    e->ProdutoID = pProduto;
    e->ClienteID = pCliente;
    e->QuantidadeDesejada = pQuantidade;
    e->Execute();
}
