/*
 * Checks the rows in which one invoice refers to others, and that they and the anti-dumping rows
 * survive being written and loaded again. The entity n is the parent of d and a, so one load and
 * one SendToDB on n serve both. Rows are built with Incluir, Campo and Gravar, and the tables are
 * read only after n has sent them. A parameterised test then covers how a typed document model
 * becomes its code.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseNotaFiscal.h"
#include "TAbsDtSet.h"
#include "TField.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/uTMov_NotaFiscalAntiDumping.h"
#include "notafiscal/uTMov_NotaFiscalDocReferenciado.h"
#include "uT_TipoComumException.h"

namespace {

// Invoice 10 refers to others: 20 and 21 have a stored NF-e, 22 none.
class DocReferenciado : public BaseNotaFiscal {
protected:
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        // QString::arg fills every %1 with the same value, so each invoice's number equals its ID;
        // that is why the lookup below expects 20.
        for (int n : {10, 20, 21, 22})
            Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, "
                                    "CALCULO_TIPO, MODELO_DOC_FISCAL, NRO_NOTA) values (%1, 21, 31, 1, 0, 1, 24, %1)")
                         .arg(n));
        // The key ends in the invoice's ID, so the key read back tells which invoice was looked
        // up.
        for (int n : {20, 21})
            Executar(QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO, CHAVE_ACESSO) values "
                                    "(%1, %1, 0, '3526010000000000000055001000000%1')")
                         .arg(n));
        // n comes first because d and a are created with it as their parent.
        n.reset(TBase::Create<TMov_NotaFiscal>(nullptr));
        d = TBase::Create<TMov_NotaFiscalDocReferenciado>(n.get());
        a = TBase::Create<TMov_NotaFiscalAntiDumping>(n.get());
        // Rows included later belong to the invoice loaded here, as the queries on 10 show.
        n->LoadFromDBChildrens({Variant(10)});
    }
    void TearDown() override
    {
        // The entities go before the base takes down what they work on; d and a must not be used
        // after this.
        n.reset();
        BaseNotaFiscal::TearDown();
    }
    // Includes a reference to pDestino; the refusal's text, or empty.
    QString Referir(int pDestino)
    {
        try {
            d->Incluir();
            d->Campo(QStringLiteral("FK_NOTA_FISCAL_DESTINO"))->SetAsInteger(pDestino);
            d->Gravar();
            return QString();
        } catch (const TExceptionValidacao &e) {
            // Drops the row that Incluir opened, whether the assignment or Gravar refused it, so
            // the next call can include again. Other exceptions pass through and fail the test.
            d->Cancelar();
            return e.Message();
        }
    }
    std::unique_ptr<TMov_NotaFiscal> n;
    TMov_NotaFiscalDocReferenciado *d = nullptr;
    TMov_NotaFiscalAntiDumping *a = nullptr;
};

TEST_F(DocReferenciado, CadaNotaComChaveUmaVez)
{
    // The order matters: 20 must be accepted once before it can be refused as a duplicate. The
    // refusals leave no row, as the final list "20,21" confirms.
    EXPECT_EQ(Referir(22), QStringLiteral("A nota referenciada precisa possuir chave de acesso!"));
    EXPECT_EQ(Referir(0), QStringLiteral("Por favor informe a nota referenciada."));
    EXPECT_EQ(Referir(20), QString());
    EXPECT_EQ(Referir(20), QStringLiteral("Já existe um registro com essa nota de destino!"));
    EXPECT_EQ(Referir(21), QString());
    // Editing a row without changing its invoice passes.
    d->DtSet()->First();
    // The current row is the one for 20; a duplicate check that counted the row itself would
    // refuse this save.
    d->Editar();
    EXPECT_NO_THROW(d->Gravar());
    a->Incluir();
    a->Campo(QStringLiteral("ADICAO"))->SetAsInteger(1);
    a->Campo(QStringLiteral("ANTI_DUMPING_VALOR"))->SetAsFloat(12.5);
    a->Gravar();
    n->SendToDB();
    // The inner order by ID makes the list follow the order in which the rows were included.
    EXPECT_EQ(Valor(QStringLiteral("select list(FK_NOTA_FISCAL_DESTINO) from (select FK_NOTA_FISCAL_DESTINO from "
                                   "NOTA_FISCAL_LOTE where FK_NOTA_FISCAL_ORIGEM = 10 order by ID)"))
                  .AsString()
                  .toStdString(),
              std::string("20,21"));
    EXPECT_EQ(Valor(QStringLiteral("select FK_NOTA_FISCAL || '/' || ADICAO || '/' || ANTI_DUMPING_VALOR from "
                                   "NOTA_FISCAL_ANTI_DUMPING"))
                  .AsString()
                  .toStdString(),
              std::string("10/1/12.50"));
    // Loaded again: the referred invoice's number, party and key.
    n->LoadFromDBChildrens({Variant(10)});
    d->DtSet()->First();
    EXPECT_EQ(d->Campo(QStringLiteral("LKP_NRO_NOTA"))->AsInteger(), 20);
    EXPECT_EQ(d->Campo(QStringLiteral("LKP_CADASTRO"))->AsString(), QStringLiteral("C1 LOJA SP"));
    EXPECT_EQ(d->Campo(QStringLiteral("LKP_CHAVE_ACESSO"))->AsString(), QStringLiteral("352601000000000000005500100000020"));
    // The invoice stores 24, and the field shows the text that belongs to it.
    EXPECT_EQ(d->Campo(QStringLiteral("LKP_DOC_FISCAL"))->DisplayText(), QStringLiteral("55 - Nota Fiscal Eletrônica"));
    EXPECT_EQ(a->DtSet()->RecordCount(), 1);
}

struct CasoModelo {
    const char *nome;
    const char *texto;
    // The code expected after texto is typed over a field that holds 33.
    int codigo;  // -1: empty
};
const CasoModelo kModelos[] = {
    {"texto_inteiro", "55 - Nota Fiscal Eletrônica", 24},
    {"so_o_codigo_nao_muda", "55", 33},
    {"vazio_limpa", "  ", -1},
};

// The fixture is already a gtest Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class TextoDoModelo : public DocReferenciado, public testing::WithParamInterface<CasoModelo> {};

TEST_P(TextoDoModelo, DoTextoAoCodigo)
{
    d->Incluir();
    TField *f = d->Campo(QStringLiteral("LKP_DOC_FISCAL"));
    // Starting from 33 tells the outcomes apart: the full text moves it to 24, a bare "55" matches
    // no whole text and leaves 33, and blanks make it null.
    f->SetAsInteger(33);
    f->SetText(QString::fromUtf8(GetParam().texto));
    if (GetParam().codigo < 0)
        EXPECT_TRUE(f->IsNull());
    else
        EXPECT_EQ(f->AsInteger(), GetParam().codigo);
    d->Cancelar();
}
INSTANTIATE_TEST_SUITE_P(Casos, TextoDoModelo, testing::ValuesIn(kModelos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
