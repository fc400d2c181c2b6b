#pragma once
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "BaseTemporaria.h"
#include "FixtureImpostos.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "uT_TipoComumException.h"

// Bank accounts of company E1 (21) over the tax fixture, one per bank the boleto
// rules tell apart; account N is of bank N (341 Itaú, 104 Caixa, 77 Inter with a
// 2 % fine, 78 Inter without charges, 1 Banco do Brasil, 353 and 33 Santander, 422
// Safra, 748 Sicredi, 999 a bank without boletos), and account 3410 of bank 341
// has no company. Layout 500 is a dynamic boleto layout (model 41).
class BaseCobranca : public BaseTemporaria {
protected:
    void SetUp() override
    {
        qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-credenciais-teste-0123456789abcdef");
        BaseTemporaria::SetUp();
        if (HasFatalFailure())
            return;
        CarregarFixtureImpostos(FBase.get());
        struct {
            int Id, Banco;
            double Multa, Juros;
        } kContas[] = {{341, 341, 0, 0}, {104, 104, 0, 0}, {77, 77, 2, 0}, {78, 77, 0, 0}, {79, 77, 0, 1},
                       {1, 1, 0, 0},     {353, 353, 0, 0}, {33, 33, 0, 0}, {422, 422, 0, 0}, {748, 748, 0, 0},
                       {999, 999, 0, 0}, {342, 341, 0, 0}};
        for (const auto &c : kContas) {
            Executar(QStringLiteral("update or insert into BANCO (ID, DESCRICAO) values (%1, 'BANCO %1') matching (ID)")
                         .arg(c.Banco));
            Executar(QStringLiteral("insert into CONTA_CORRENTE (ID, DESCRICAO, TIPO_CONTA, STATUS, FK_EMPRESA, FK_BANCO, "
                                    "MULTA_PERCENTUAL, JUROS_PERCENTUAL) values (%1, 'CONTA %1', 0, 0, 21, %2, %3, %4)")
                         .arg(c.Id)
                         .arg(c.Banco)
                         .arg(c.Multa)
                         .arg(c.Juros));
        }
        Executar(QStringLiteral("insert into CONTA_CORRENTE (ID, DESCRICAO, TIPO_CONTA, STATUS, FK_BANCO) "
                                "values (3410, 'SEM EMPRESA', 0, 0, 341)"));
        Executar(QStringLiteral("insert into OPERACAO (ID, DESCRICAO, TIPO) values (7, 'VENDA', 1)"));
        Executar(QStringLiteral("insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO, DELETADO) "
                                "values (500, 1, 'BOLETO PADRAO', 41, 'N')"));
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        FBaseAnterior = qgetenv("ZELNAR_BASE_DIR");
        qputenv("ZELNAR_BASE_DIR", FPastaBase.path().toUtf8());
        TSysCfgGlobals::INICIALIZAR();
        GSysCfg()->Carregado = true;
    }
    void TearDown() override
    {
        TSysCfgGlobals::FINALIZAR();
        qputenv("ZELNAR_BASE_DIR", FBaseAnterior);
        TBaseDadosPadrao::BD()->Desconectar(true);
        BaseTemporaria::TearDown();
    }
    int Inteiro(const QString &pSQL) { return Valor(pSQL).AsInteger(); }
    QString Texto(const QString &pSQL) { return Valor(pSQL).AsString(); }

    QTemporaryDir FPastaBase;
    QByteArray FBaseAnterior;
};

// The message of the validation error f raises; empty when it raises none.
inline QString ErroDe(const std::function<void()> &f)
{
    try {
        f();
    } catch (const TExceptionValidacao &e) {
        return e.Message();
    }
    return QString();
}
