#pragma once
#include <QApplication>
#include <QElapsedTimer>
#include <QString>

#include "FixtureImpostos.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "principal/forms/if_Main.h"

// A new database made ready to key an order of company 21 by keys: the tax fixture, price table 1
// with product 101 at 100.00 and barcode 789101, the sale type and typed quantity and value.
inline void PrepararPedidoPeloOperador()
{
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    CarregarFixtureImpostos(b);
    for (const char *c : {
             "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'VAREJO', 0)",
             "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (1, 101, 1, 100)",
             "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (1, 101, '789101')",
             "update PARAMETROS set FK_PDV_TIPO_PEDIDO = 1, FK_TABELA_PRECO = 1, PDV_DIGITA_QUANTIDADE = 'S', "
             "PDV_DIGITA_VALOR = 'S'",
         })
        b->ExecuteSQL(nullptr, QString::fromUtf8(c));
    DadosGerais->SetEmpresaID(21);
    GSysCfg()->Geral()->Venda()->TabelaPrecoId = 1;
}

// The title of the tab a print opened over pTela; the preview lays its pages out in the background.
inline QString AbaDaVisualizacao(TfMain *pMain, TForm *pTela)
{
    QElapsedTimer lRelogio;
    lRelogio.start();
    while (lRelogio.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        if (TForm *f = pMain->TelaAtiva(); f && f != pTela && lRelogio.elapsed() > 1500)
            break;
    }
    TForm *f = pMain->TelaAtiva();
    return f ? f->windowTitle() : QString();
}
