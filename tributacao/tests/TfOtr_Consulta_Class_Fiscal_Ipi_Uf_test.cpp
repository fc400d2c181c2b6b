/*
 * Exercises the per-state tax form along two paths: the static Mostrar call, with a callback that
 * plays the operator while the window is up, and a form created directly, given its classification
 * and company filter, then shown. The fixture's rows feed every case, and results are read back
 * from the grid's text or from the form's dataset. Properties have to be set before show(), since
 * that is when the query takes them up.
 */
#include <gtest/gtest.h>

#include "RoteiroFiscal.h"
#include "TAbsDtSet.h"
#include "TRegistroFormularios.h"
#include "tributacao/forms/RegistrarFormulariosTributacao.h"
#include "tributacao/forms/TfOtr_Consulta_Class_Fiscal_Ipi_Uf.h"

// The tax burden of an IPI classification per state: the product's entry
// point limits it to the companies' states; Esc closes.

namespace {

// Classification 7 in four states, 8 in one; the base's company 1 has an
// address in SP, company 50 in RJ, and a customer (not a company) in MG.
class CargaPorEstado : public BaseTela {
protected:
    void SetUp() override
    {
        // A fatal assertion in the base's SetUp returns only from that function, so the failure is
        // tested here before inserting rows into a database that may not be ready.
        BaseTela::SetUp();
        if (HasFatalFailure())
            return;
        // The states go in as SP, RJ, MG, BA, so a list that comes out alphabetical owes nothing
        // to insertion order. Each CADASTRO row is inserted before the address that points to it.
        for (const char *lComando : {
                 "insert into CLASS_FISCAL_IPI_UF (ID, FK_CLASS_FISCAL_IPI, UF, TRIB_NAC_PERCENTUAL, "
                 "TRIB_IMP_PERCENTUAL, TRIB_MUN_PERCENTUAL, TRIB_EST_PERCENTUAL) values (1, 7, 'SP', 13.45, 24.1, 0, 18)",
                 "insert into CLASS_FISCAL_IPI_UF (ID, FK_CLASS_FISCAL_IPI, UF, TRIB_NAC_PERCENTUAL, "
                 "TRIB_IMP_PERCENTUAL, TRIB_MUN_PERCENTUAL, TRIB_EST_PERCENTUAL) values (2, 7, 'RJ', 13.45, 24.1, 0, 20)",
                 "insert into CLASS_FISCAL_IPI_UF (ID, FK_CLASS_FISCAL_IPI, UF, TRIB_EST_PERCENTUAL) values (3, 7, 'MG', 18)",
                 "insert into CLASS_FISCAL_IPI_UF (ID, FK_CLASS_FISCAL_IPI, UF, TRIB_EST_PERCENTUAL) values (4, 7, 'BA', 19)",
                 "insert into CLASS_FISCAL_IPI_UF (ID, FK_CLASS_FISCAL_IPI, UF, TRIB_EST_PERCENTUAL) values (5, 8, 'SP', 7)",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (50, 'FILIAL RJ', 'S')",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, CHK_CLIENTE) values (60, 'CLIENTE MG', 'N', 'S')",
                 "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, UF) values (51, 1, 'SP')",
                 "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, UF) values (52, 50, 'RJ')",
                 "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, UF) values (53, 60, 'MG')",
             })
            Executar(QString::fromUtf8(lComando));
    }

    static QString Grade(QWidget *f)
    {
        // The text has ';' between rows and '|' between columns, so n rows hold n - 1 semicolons.
        return TextoDoControle(f->findChild<QWidget *>(QStringLiteral("DBGrid_Consulta")));
    }
};

TEST_F(CargaPorEstado, DoProdutoSoOsEstadosDasEmpresasSetaEEsc)
{
    QString lLinhas, lDepoisDaSeta;
    // The callback runs while Mostrar is still showing the window, so it copies what it needs into
    // the outer locals before Esc closes the form.
    RespostasDialogos r({[&](QWidget *w) {
        auto *f = qobject_cast<TfOtr_Consulta_Class_Fiscal_Ipi_Uf *>(w);
        // A fatal assertion inside the lambda leaves only the lambda; the test body carries on
        // after Mostrar.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Tabela \"Imposto da Transparência\""));
        lLinhas = Grade(f);
        SalvarTela(f, QStringLiteral("TfOtr_Consulta_Class_Fiscal_Ipi_Uf_principal"));
        auto *lGrade = f->findChild<QWidget *>(QStringLiteral("DBGrid_Consulta"));
        lGrade->setFocus();
        // The grid opens on RJ, its first row, so one step down must take the dataset itself to
        // SP, not just the highlight.
        QTest::keyClick(lGrade, Qt::Key_Down);
        lDepoisDaSeta = f->FConsultaFiscal->DtSet()->FieldByName(QStringLiteral("UF"))->AsString();
        QTest::keyClick(lGrade, Qt::Key_Escape);
    }});
    TfOtr_Consulta_Class_Fiscal_Ipi_Uf::Mostrar(7);
    EXPECT_EQ(r.Atendidos(), 1);
    // Of the four states of classification 7, BA has no address at all and MG only a customer's,
    // so RJ and SP remain.
    EXPECT_EQ(lLinhas, QStringLiteral("RJ|13,4500|24,1000|0,0000|20,0000;SP|13,4500|24,1000|0,0000|18,0000"));
    EXPECT_EQ(lDepoisDaSeta, QStringLiteral("SP"));
    EXPECT_TRUE(Erros.isEmpty()) << Erros.join(QLatin1Char('\n')).toStdString();
}

TEST_F(CargaPorEstado, ProdutoSemClassificacaoRecusado)
{
    RespostasDialogos r({});
    // Id 0 has to be refused with the message before any window appears, hence no dialog attended.
    EXPECT_EQ(Mensagem([] { TfOtr_Consulta_Class_Fiscal_Ipi_Uf::Mostrar(0); }),
              QStringLiteral("Classificação Fiscal não cadastrada"));
    EXPECT_EQ(r.Atendidos(), 0);
}

// What the caller sets is read at each showing, not at creation.
TEST_F(CargaPorEstado, CadaExibicaoLeOQueOChamadorDefiniu)
{
    struct Caso {
        qint32 id;
        bool filtra;
        const char *ufs;
    };
    // Id 0 without the filter spans all classifications, so SP comes twice, once from 7 and once
    // from 8. Id 9 has no rows and gives an empty list.
    const Caso kCasos[] = {
        {7, true, "RJ;SP"},
        {7, false, "BA;MG;RJ;SP"},
        {8, true, "SP"},
        {0, false, "BA;MG;RJ;SP;SP"},
        {9, false, ""},
    };
    // One form serves all the cases, so closing it must not destroy it and nothing from the
    // previous case may linger.
    auto *f = TComponent::Create<TfOtr_Consulta_Class_Fiscal_Ipi_Uf>(nullptr);
    for (const Caso &c : kCasos) {
        f->FIdClassificacao = c.id;
        f->FiltraEmpresasUF = c.filtra;
        f->show();
        QStringList lUFs;
        TDataSet *d = f->FConsultaFiscal->DtSet();
        for (d->First(); !d->Eof(); d->Next())
            lUFs << d->FieldByName(QStringLiteral("UF"))->AsString();
        EXPECT_EQ(lUFs.join(QLatin1Char(';')), QLatin1String(c.ufs)) << c.id << " " << c.filtra;
        f->Close();
    }
    delete f;
}

// No company address at all: every state of the classification.
TEST_F(CargaPorEstado, SemEnderecoDeEmpresaTodosOsEstados)
{
    // Only the customer's MG address is left. Were it counted as a company's, the grid would have
    // one row instead of four, which show as three separators.
    Executar(QStringLiteral("delete from CADASTRO_ENDERECO where FK_CADASTRO in (1, 50)"));
    auto *f = TComponent::Create<TfOtr_Consulta_Class_Fiscal_Ipi_Uf>(nullptr);
    f->FIdClassificacao = 7;
    f->FiltraEmpresasUF = true;
    f->show();
    EXPECT_EQ(Grade(f).count(QLatin1Char(';')), 3) << Grade(f).toStdString();
    delete f;
}

TEST_F(CargaPorEstado, AbertoPeloNomeDaClasse)
{
    // The class must be registered before the lookup by name can find it.
    RegistrarFormulariosTributacao();
    const TFormClass *c = TRegistroFormularios::Procurar(QStringLiteral("TfOtr_Consulta_Class_Fiscal_Ipi_Uf"));
    ASSERT_NE(c, nullptr);
    TForm *f = c->Criar(nullptr);
    EXPECT_EQ(f->objectName(), QStringLiteral("fOtr_Consulta_Class_Fiscal_Ipi_Uf"));
    // A caller without the header sets what it shows through the properties.
    EXPECT_TRUE(f->setProperty("FIdClassificacao", 7));
    // setProperty returns true only for a property the class declares; an unknown name would
    // become a dynamic property and return false.
    EXPECT_TRUE(f->setProperty("FiltraEmpresasUF", true));
    f->show();
    EXPECT_EQ(Grade(f), QStringLiteral("RJ|13,4500|24,1000|0,0000|20,0000;SP|13,4500|24,1000|0,0000|18,0000"));
    delete f;
}

}  // namespace
