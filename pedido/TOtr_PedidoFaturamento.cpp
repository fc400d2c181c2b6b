/*
 * Keeps the invoice converter in one slot for the whole process and offers the checks and row
 * locks that billing code shares. Both setters fill the same slot, and both Faturar forms end in a
 * call to it, which raises when the slot is empty. The counts run in a transaction started and
 * ended around them, whereas the row locks rely on a transaction the caller already started and
 * will end.
 */
#include "pedido/TOtr_PedidoFaturamento.h"

#include <algorithm>

#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TPortaMensagem.h"
#include "TTravaRegistro.h"
#include "uT_TipoComumException.h"

namespace {

// The static is built on the first call, so the slot exists however early a converter is handed
// in.
TOtr_PedidoFaturamento::TFaturarPedido &Faturador()
{
    static TOtr_PedidoFaturamento::TFaturarPedido f;
    return f;
}

// pModelos is pasted into the SQL as the end of the condition, so "= 26" gives MODELO_DOC_FISCAL =
// 26; the order id is bound as a parameter.
int Contar(TAbsTransaction *pTransaction, qint32 pPedidoID, const char *pModelos)
{
    pTransaction->StartTransaction();
    try {
        TAbsQuery q(pTransaction);
        q.SQL().SetText(QStringLiteral("select count(*) from NOTA_FISCAL where FK_PEDIDO = :PEDIDO and "
                                       "STATUS not in (2, 4) and MODELO_DOC_FISCAL %1")
                            .arg(QLatin1String(pModelos)));
        q.ParamByName(QStringLiteral("PEDIDO")).SetAsInteger(pPedidoID);
        q.Open();
        const int n = q.Field(0).AsInteger();
        q.Close();
        pTransaction->Commit();
        return n;
    } catch (...) {
        pTransaction->Rollback();
        throw;
    }
}

}  // namespace

void TOtr_PedidoFaturamento::SetFaturar(TFaturar pFaturar)
{
    // An empty function must clear the slot. Wrapped in the lambda below it would make Disponivel
    // answer true, and billing would then fail on calling an empty std::function.
    if (!pFaturar) {
        Faturador() = {};
        return;
    }
    // A converter of this three-argument form never learns CupomConfirmado; one that needs the
    // answer has to be set through SetFaturarPedido.
    Faturador() = [f = std::move(pFaturar)](const TPedido &p) { return f(p.Dono, p.PedidoID, p.IncluiServico); };
}

void TOtr_PedidoFaturamento::SetFaturarPedido(TFaturarPedido pFaturar)
{
    Faturador() = std::move(pFaturar);
}

bool TOtr_PedidoFaturamento::Disponivel()
{
    return bool(Faturador());
}

QList<qint32> TOtr_PedidoFaturamento::Faturar(TBase *pDono, qint32 pPedidoID, bool pIncluiServico)
{
    TPedido p;
    p.Dono = pDono;
    p.PedidoID = pPedidoID;
    p.IncluiServico = pIncluiServico;
    return Faturar(p);
}

QList<qint32> TOtr_PedidoFaturamento::Faturar(const TPedido &pPedido)
{
    if (!Faturador())
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("A geração de nota fiscal não está disponível."));
    return Faturador()(pPedido);
}

int TOtr_PedidoFaturamento::ContarNotas(TAbsTransaction *pTransaction, qint32 pPedidoID)
{
    // Model 01 or NF-e.
    return Contar(pTransaction, pPedidoID, "in (0, 24)");
}

int TOtr_PedidoFaturamento::ContarCupons(TAbsTransaction *pTransaction, qint32 pPedidoID)
{
    // "2D - Cupom Fiscal".
    return Contar(pTransaction, pPedidoID, "= 26");
}

void TOtr_PedidoFaturamento::ConfirmarCupom()
{
    if (!TPortaMensagem::Perguntar(QStringLiteral("Esse pedido já possui cupom fiscal, deseja realmente gerar a nota?"),
                                   true))
        throw TExceptionValidacao(QStringLiteral("Operação cancelada pelo usuario !"));
}

void TOtr_PedidoFaturamento::TravarPedidos(TAbsTransaction *pTransaction, QVector<qint32> pPedidos, int pEsperaMs)
{
    // Sorting also puts equal ids side by side, which std::unique needs: {9, 3, 9} becomes {3, 9},
    // and each order is locked once.
    std::sort(pPedidos.begin(), pPedidos.end());
    pPedidos.erase(std::unique(pPedidos.begin(), pPedidos.end()), pPedidos.end());
    for (const qint32 lPedido : pPedidos) {
        const int lLinhas = TravarLinhas(pTransaction, QStringLiteral("select ID from PEDIDO where ID = ? with lock"),
                                         {Variant(lPedido)}, pEsperaMs);
        // A negative result is taken as a row still held elsewhere, zero as an order that does not
        // exist. Rows locked earlier in the loop stay held until the caller ends pTransaction, so
        // a refusal here should lead to its rollback.
        if (lLinhas < 0)
            throw TExceptionValidacao(QStringLiteral("O pedido está sendo faturado ou alterado em outra estação. "
                                                     "Nada foi gravado: aguarde e tente novamente."));
        if (lLinhas == 0)
            throw TExceptionValidacao(QStringLiteral("Erro ao gerar Nota Fiscal!\r\nPedido não encontrado!"));
    }
}

QString TOtr_PedidoFaturamento::TextoFaturadoEmOutraEstacao()
{
    return QStringLiteral("O pedido já foi faturado em outra estação.");
}

QString TOtr_PedidoFaturamento::TextoAlteradoEmOutraEstacao()
{
    return QStringLiteral("O pedido foi alterado em outra estação desde que foi aberto. Nada foi gravado.");
}
