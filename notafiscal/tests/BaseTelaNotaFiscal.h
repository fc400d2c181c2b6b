#pragma once
#include <memory>

#include "BaseNotaFiscal.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"

// The invoice screen over the invoice fixture: order 1 (number "100") with two
// items of 101 (2 x 100 and 1 x 50) billed into invoice Nota() on price table 1, awaiting printing;
// errors that reach the application's handler are kept in Erros.
class BaseTelaNotaFiscal : public BaseNotaFiscal {
protected:
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        TPZ_Interface::InstalarPortaMensagem();
        Application().OnException = [this](const std::exception &E) {
            const auto *e = dynamic_cast<const Exception *>(&E);
            Erros << (e ? e->Message() : QString::fromUtf8(E.what()));
        };
        Pedido(1, 250);
        Executar(QStringLiteral("update PEDIDO set NRO_PEDIDO = '100' where ID = 1"));
        Item(1, 1, 2, 100);
        Item(1, 2, 1, 50);
        std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr));
        c->SetPedidoID(1);
        c->UtilizaFretePorContaPedido = true;
        const QList<qint32> lNotas = c->Execute();
        ASSERT_EQ(lNotas.size(), 1);
        FNota = lNotas.first();
        // The situation and CFOP (5102) of a sale inside the state, so an item edited on the screen posts.
        Executar(QStringLiteral("update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = coalesce(FK_SITUACAO_TRIB, 1), "
                                "FK_CFOP = coalesce(FK_CFOP, 1)"));
        Executar(QStringLiteral("update NOTA_FISCAL set FK_CFOP = coalesce(FK_CFOP, 1), FK_TABELA_PRECO = 1"));
    }
    void TearDown() override
    {
        Application().OnException = {};
        TPortaMensagem::SetPerguntar({});
        TPortaMensagem::SetAvisar({});
        BaseNotaFiscal::TearDown();
    }
    int Nota() const { return FNota; }

    QStringList Erros;
    int FNota = 0;
};
