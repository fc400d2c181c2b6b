/*
 * Gives each test a temporary database with its own accounts, terms and configuration, and undoes
 * the process-wide changes afterwards. SetUp fills the database first, then points the shared
 * connection, an environment variable, the configuration globals and the current company at the
 * test's values; TearDown puts them back. A test calls NovaConta to start an account, works on
 * FConta and FParcelas, and reads the outcome through Linhas or a query with Real and Inteiro.
 */
#pragma once
#include <QTemporaryDir>
#include <memory>

#include "BaseTemporaria.h"
#include "DateUtils.h"
#include "FixtureImpostos.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "financeiro/TMov_Conta.h"
#include "financeiro/TMov_ContaParcela.h"

// Accounts over the tax fixture: company E1 (21), customer C1 (31), current
// account 1 (bank 1, fine 2 %, interest 0.033 % a day) and the terms 1 (days 30,
// 60, 90 counted) and 2 (fixed day 31, three times).
class BaseFinanceiro : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // inserts below would still run.
        if (HasFatalFailure())
            return;
        CarregarFixtureImpostos(FBase.get());
        Executar(QStringLiteral("insert into CONTA_CORRENTE (ID, DESCRICAO, TIPO_CONTA, STATUS, FK_EMPRESA, FK_BANCO, "
                                "MULTA_PERCENTUAL, JUROS_PERCENTUAL) values (1, 'BANCO UM', 0, 0, 21, 1, 2, 0.033)"));
        Prazo(1, "30/60/90", 0, {30, 60, 90});
        Prazo(2, "DIA 31", 1, {31, 31, 31});
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        // The old value has to be read before the next line overwrites it; the same holds for the
        // company further down.
        FBaseAnterior = qgetenv("ZELNAR_BASE_DIR");
        qputenv("ZELNAR_BASE_DIR", FPastaBase.path().toUtf8());
        TSysCfgGlobals::INICIALIZAR();
        GSysCfg()->Carregado = true;
        FEmpresaAnterior = DadosGerais->EmpresaID();
        DadosGerais->SetEmpresaID(21);
    }
    void TearDown() override
    {
        // The account goes while the connection and the configuration still exist.
        FConta.reset();
        DadosGerais->SetEmpresaID(FEmpresaAnterior);
        TSysCfgGlobals::FINALIZAR();
        qputenv("ZELNAR_BASE_DIR", FBaseAnterior);
        TBaseDadosPadrao::BD()->Desconectar(true);
        BaseTemporaria::TearDown();
    }
    void Prazo(int pId, const char *pDescricao, int pTipo, std::initializer_list<int> pDias)
    {
        Executar(QStringLiteral("insert into FATURA_PRAZO (ID, DESCRICAO, TIPO, STATUS, TIPO_CONTA) values (%1, '%2', %3, 0, 0)")
                     .arg(pId)
                     .arg(QString::fromUtf8(pDescricao))
                     .arg(pTipo));
        int n = 0;
        // Row ids come from the term: term 2 gets 201, 202 and 203, so its three equal days stay
        // separate rows. Ids of different terms stay apart up to 99 days each.
        for (int d : pDias)
            Executar(QStringLiteral("insert into FATURA_PRAZO_DIA (ID, FK_FATURA_PRAZO, DIA) values (%1, %2, %3)")
                         .arg(pId * 100 + ++n)
                         .arg(pId)
                         .arg(d));
    }
    // A new receivable of customer C1 being inserted, with its instalment entity.
    TMov_ContaReceber *NovaConta(int pPrazo, TDateTime pEmissao, double pTotal, const char *pDocumento = "NF: 77")
    {
        // Replaces the account of an earlier call, so pointers from that call must not be used
        // again. FConta keeps ownership of the one returned.
        FConta.reset(TBase::Create<TMov_ContaReceber>(nullptr));
        FParcelas = TBase::Create<TMov_ContaParcela>(FConta.get());
        FConta->Incluir();
        FConta->Campo(QStringLiteral("FK_EMPRESA"))->SetAsInteger(21);
        FConta->Campo(QStringLiteral("FK_CADASTRO"))->SetAsInteger(31);
        FConta->Campo(QStringLiteral("FK_FATURA_PRAZO"))->SetAsInteger(pPrazo);
        FConta->Campo(QStringLiteral("DATA_EMISSAO"))->SetAsDateTime(pEmissao);
        FConta->Campo(QStringLiteral("TOTAL_NOMINAL"))->SetAsFloat(pTotal);
        FConta->Campo(QStringLiteral("DOCUMENTO"))->SetAsString(QString::fromUtf8(pDocumento));
        return FConta.get();
    }
    // The instalment rows as "dd/mm/yyyy valor documento".
    QStringList Linhas()
    {
        // Needs NovaConta first, as FParcelas starts null. It moves the dataset's cursor and
        // leaves it at the end; no rows give an empty list. An instalment of 33.3 due on 5 March
        // 2024 reads "05/03/2024 33.30 NF: 77".
        QStringList r;
        TAbsDtSet *d = FParcelas->DtSet();
        d->First();
        while (!d->Eof()) {
            int a, m, dia;
            DecodeDate(FParcelas->Campo(QStringLiteral("DATA_VENCIMENTO"))->AsDateTime(), a, m, dia);
            r << QStringLiteral("%1/%2/%3 %4 %5")
                     .arg(dia, 2, 10, QLatin1Char('0'))
                     .arg(m, 2, 10, QLatin1Char('0'))
                     .arg(a)
                     .arg(FParcelas->Campo(QStringLiteral("VALOR_PARCELA"))->AsFloat(), 0, 'f', 2)
                     .arg(FParcelas->Campo(QStringLiteral("DOCUMENTO"))->AsString());
            d->Next();
        }
        return r;
    }
    double Real(const QString &pSQL) { return Valor(pSQL).AsDouble(); }
    int Inteiro(const QString &pSQL) { return Valor(pSQL).AsInteger(); }

    std::unique_ptr<TMov_ContaReceber> FConta;
    TMov_ContaParcela *FParcelas = nullptr;
    // The directory is deleted with the fixture object, so it outlasts TearDown.
    QTemporaryDir FPastaBase;
    QByteArray FBaseAnterior;
    qint32 FEmpresaAnterior = 0;
};
