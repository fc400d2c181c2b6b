/*
 * Checks how an invoice's status is registered in NOTA_FISCAL_REDF, how a pending TEF payment is
 * looked up, and how a TEF ini file is loaded. The database cases insert invoice 1, run the
 * registration for that ID and read the table back by SQL, so they judge what was stored. The
 * pending payments sit in a singleton's list, which the test empties before and after use. The ini
 * case writes its file to a temporary directory of its own.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BaseNotaFiscal.h"
#include "TAbsTransaction.h"
#include "notafiscal/TOtr_NotaFiscalRedf.h"
#include "notafiscal/T_TefDadosPendente.h"
#include "uT_TipoComumException.h"

namespace {

class NotaFiscalRedf : public BaseNotaFiscal {
protected:
    // The order type fills %1 and the status %2, the reverse of the parameter order, so the two
    // arg calls must not be swapped.
    void Nota(int pStatus, int pTipoPedido = 1)
    {
        Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, CALCULO_TIPO) "
                                "values (1, 21, 31, %1, %2, 1)")
                     .arg(pTipoPedido)
                     .arg(pStatus));
    }
    void Registrar()
    {
        std::unique_ptr<TOtr_NotaFiscalRedf> r(TBase::Create<TOtr_NotaFiscalRedf>(nullptr));
        r->Execute(1);
    }
    QString Linhas() { return Valor(QStringLiteral("select list(STATUS) from (select STATUS from NOTA_FISCAL_REDF order by ID)")).AsString(); }
};

// One row per status reached; waiting for print counts as printed.
TEST_F(NotaFiscalRedf, UmaLinhaPorStatusAlcancado)
{
    Nota(0);
    Registrar();
    // Same invoice and same status again: the list must stay "1" and not become "1,1".
    Registrar();
    EXPECT_EQ(Linhas(), QStringLiteral("1"));
    Executar(QStringLiteral("update NOTA_FISCAL set STATUS = 2"));
    Registrar();
    EXPECT_EQ(Linhas(), QStringLiteral("1,2"));
}

// Only an order type that prints invoices, exactly 'S', is registered.
struct CasoImprime {
    const char *nome;
    // A ready SQL literal with its own quotes, so that null can be pasted into the update as well
    // as a string.
    const char *valor;
};
const CasoImprime kImprime[] = {{"nao", "'N'"}, {"nulo", "null"}, {"minusculo", "'s'"}};

class RedfSemImpressao : public NotaFiscalRedf, public testing::WithParamInterface<CasoImprime> {};

TEST_P(RedfSemImpressao, NadaRegistrado)
{
    Executar(QStringLiteral("update TIPO_PEDIDO set NOTA_FISCAL_IMPRIME = %1 where ID = 1").arg(QLatin1String(GetParam().valor)));
    // The unique key test gets a row from this same status, so the zero rows here come from the
    // order type's setting.
    Nota(1);
    Registrar();
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL_REDF")), 0);
}
INSTANTIATE_TEST_SUITE_P(Casos, RedfSemImpressao, testing::ValuesIn(kImprime),
                         [](const auto &i) { return std::string(i.param.nome); });

// Two stations registering one invoice and status keep one row: the unique key.
TEST_F(NotaFiscalRedf, ChaveUnicaPorNotaEStatus)
{
    Nota(1);
    Registrar();
    try {
        Executar(QStringLiteral("insert into NOTA_FISCAL_REDF (ID, FK_NOTA_FISCAL, STATUS) values (99, 1, 1)"));
        ADD_FAILURE() << "gravou repetida";
    } catch (const std::exception &e) {
        EXPECT_NE(std::string(e.what()).find("UNQ_NOTA_FISCAL_REDF"), std::string::npos) << e.what();
    }
}

TEST(TefDadosPendente, MesmoPagamentoPulaOUUIDJaTomado)
{
    auto &l = T_TefDadosPendente::GetInstance()->DadosPendente();
    l.clear();
    for (const char *u : {"U1", "U2"}) {
        auto d = std::make_unique<TDadosPendente>();
        // The lookups below ask for the text without the blanks and for 50, so neither trailing
        // blanks in the stored text nor a difference of 0.004 may stop a match.
        d->DescricaoPagto = QStringLiteral("TEF - Crédito  ");
        d->ValorTotal = 50.004;
        d->UUID = QString::fromLatin1(u);
        l.push_back(std::move(d));
    }
    T_TefDadosPendente *t = T_TefDadosPendente::GetInstance();
    EXPECT_EQ(t->GetDadosPendentes(QStringLiteral("TEF - Crédito"), 50, QString())->UUID, QStringLiteral("U1"));
    // The third argument lists the UUIDs already taken, separated by semicolons; with U1 taken,
    // the otherwise equal payment U2 is returned.
    EXPECT_EQ(t->GetDadosPendentes(QStringLiteral("TEF - Crédito"), 50, QStringLiteral("U1"))->UUID, QStringLiteral("U2"));
    // The description the payment gives is not trimmed.
    EXPECT_THROW(t->GetDadosPendentes(QStringLiteral("TEF - Crédito "), 50, QString()), TExceptionValidacao);
    try {
        t->GetDadosPendentes(QStringLiteral("TEF - Crédito"), 50, QStringLiteral("U1;U2"));
        ADD_FAILURE();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Dados Pendentes não encontrado !"));
    }
    l.clear();
}

TEST(TefHomologacaoIni, ArquivoAusenteOuDataMalFormada)
{
    QTemporaryDir lPasta;
    TOtr_HomologacaoTEF_INI i;
    i.CNPJ = QStringLiteral("antes");
    // The directory is still empty: without a file, the field must keep the value it had.
    i.LoadIni(lPasta.path());
    EXPECT_EQ(i.CNPJ, QStringLiteral("antes"));
    QFile f(QDir(lPasta.path()).filePath(QStringLiteral("TefHomologacao.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[GERAL]\r\nCNPJ=12345678000195\r\nDATA_VALIDADE=31/02/20xx\r\n");
    f.close();
    // A start value other than 0, so that the 0 expected below must come from loading the
    // malformed date.
    i.DataValidade = 5;
    i.LoadIni(lPasta.path());
    EXPECT_EQ(i.CNPJ, QStringLiteral("12345678000195"));
    EXPECT_EQ(i.DataValidade, 0);
}

}  // namespace
