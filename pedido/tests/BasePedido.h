#pragma once
#include <QTemporaryDir>
#include <memory>

#include "BaseTemporaria.h"
#include "FixtureImpostos.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "pedido/TMov_VendaPedido.h"
#include "pedido/TMov_VendaPedidoItem.h"

// The order types, the price table and the parameters orders need over the tax fixture.
inline const char *const kDadosPedido[] = {
    "update TIPO_PEDIDO set GERA_ESTOQUE = 'S', ESTOQUE_ENTRADA_SAIDA = 'S', STATUS_TP_PEDIDO = 0 where ID = 1",
    "update TIPO_PEDIDO set GERA_ESTOQUE = 'S', ESTOQUE_ENTRADA_SAIDA = 'S' where ID = 2",
    "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, GERA_ESTOQUE, ESTOQUE_ENTRADA_SAIDA) values (3, 1, 'COMPRA', 'S', 'E')",
    "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'VAREJO', 0)",
    "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (1, 101, 1, 100)",
    "update PARAMETROS set FK_PDV_TIPO_PEDIDO = 1, FK_TABELA_PRECO = 1",
};

// A sales order with its items over the tax fixture: company E1 (21), customer
// C1 (31), product 101 and the sale type 1, which moves stock out when settled.
// Price table 1 prices product 101 at 100.00.
class BasePedido : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        if (HasFatalFailure())
            return;
        CarregarFixtureImpostos(FBase.get());
        for (const char *c : kDadosPedido)
            Executar(QString::fromUtf8(c));
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        FBaseAnterior = qgetenv("ZELNAR_BASE_DIR");
        qputenv("ZELNAR_BASE_DIR", FPastaBase.path().toUtf8());
        TSysCfgGlobals::INICIALIZAR();
        GSysCfg()->Carregado = true;
        GSysCfg()->Geral()->Venda()->TabelaPrecoId = 1;
        FEmpresaAnterior = DadosGerais->EmpresaID();
        DadosGerais->SetEmpresaID(21);
        Novo();
    }
    void TearDown() override
    {
        p.reset();
        DadosGerais->SetEmpresaID(FEmpresaAnterior);
        TSysCfgGlobals::FINALIZAR();
        qputenv("ZELNAR_BASE_DIR", FBaseAnterior);
        TBaseDadosPadrao::BD()->Desconectar(true);
        BaseTemporaria::TearDown();
    }
    // A fresh order entity with its item entity, nothing included yet.
    void Novo()
    {
        p.reset();
        p.reset(TBase::Create<TMov_VendaPedido>(nullptr, FBase.get()));
        i = TBase::Create<TMov_VendaPedidoItem>(p.get());
    }
    // A new order of customer C1 of the default type.
    void Incluir(int pCliente = 31)
    {
        p->Incluir();
        P("FK_CADASTRO")->SetAsInteger(pCliente);
    }
    void Item(double pQuantidade, int pProduto = 101)
    {
        i->Incluir();
        I("FK_PRODUTO")->SetAsInteger(pProduto);
        I("QUANTIDADE")->SetAsFloat(pQuantidade);
        i->Gravar();
    }
    // Posts and saves; the error text, or empty.
    QString Salvar()
    {
        try {
            p->Gravar();
            p->SendToDB();
            return QString();
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    }
    double Saldo(int pProduto = 101, int pEmpresa = 21)
    {
        return Valor(QStringLiteral("select SALDO from SP_GET_PRODUTO_SALDO(%1, %2, 0, 0)").arg(pEmpresa).arg(pProduto))
            .AsDouble();
    }
    TField *P(const char *c) { return p->Campo(QLatin1String(c)); }
    TField *I(const char *c) { return i->Campo(QLatin1String(c)); }

    std::unique_ptr<TMov_VendaPedido> p;
    TMov_VendaPedidoItem *i = nullptr;
    QTemporaryDir FPastaBase;
    QByteArray FBaseAnterior;
    qint32 FEmpresaAnterior = 0;
};
