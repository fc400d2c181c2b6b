#include <gtest/gtest.h>

#include "BaseLogin.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "mensagens/uT_LayoutEmailutils.h"
#include "uT_TipoComumException.h"

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

TEST(LayoutEmail, CatalogoDosDoisTipos)
{
    TOtr_LayoutEmail c;
    c.PopulaListagem();
    EXPECT_EQ(c.Listagem().size(), 30);
    const auto lBoleto = c.ListaByTipo(TEmlTmpt_NFE_Boleto);
    ASSERT_EQ(lBoleto.size(), 15);
    EXPECT_EQ(lBoleto.first().ID, 15);
    EXPECT_EQ(lBoleto.last().Descricao, QStringLiteral("LINK_CONSULTA"));
    EXPECT_EQ(lBoleto.last().CampoTipo, TEmlCmpTp_Custom);
}

// An invoice's record as the NF-e mailer selects it, and templates over it.
class Modelos : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        if (HasFatalFailure())
            return;
    }
    // The template's subject and text filled from the record of pModelo.
    T_SubstituirCampos_Result Preencher(const QString &pTexto, int pModelo = 24, int pAmbiente = 0)
    {
        Executar(QStringLiteral("update or insert into EMAIL_TEMPLATE (ID, DESCRICAO, ASSUNTO, TEXTO, TIPO) values "
                                "(1, 'NF-e', 'Nota {{NOTA_NUMERO}}', '%1', 0) matching (ID)")
                     .arg(QString(pTexto).replace(QLatin1Char('\''), QStringLiteral("''"))));
        TAbsTransactionReadOnly t(TBaseDadosPadrao::BD());
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(QStringLiteral(
            "select 123 as NOTA_NUMERO, '1' as NOTA_SERIE, cast('2026-03-05' as date) as NOTA_DATA_EMISSAO, "
            "cast('2026-03-05 14:07:09' as timestamp) as NOTA_DATA_HORA_EMISSAO, 1234.5 as NOTA_VALOR_TOTAL, "
            "'LOJA LTDA' as EMPRESA_RAZAO_SOCIAL, 'SP' as EMPRESA_UF, %1 as MODELO_DOC_FISCAL, %2 as AMBIENTE, "
            "1 as EMPRESA_ID, 'X' as OUTRO, '' as LINK_CONSULTA from RDB$DATABASE")
                            .arg(pModelo)
                            .arg(pAmbiente));
        q.Open();
        const T_SubstituirCampos_Result r = T_LayoutEmailutils::SubstituirCampos(&q, 1);
        q.Close();
        t.Commit();
        return r;
    }
};

TEST_F(Modelos, CadaTipoDeMarcador)
{
    struct Caso {
        const char *texto, *esperado;
    };
    const Caso casos[] = {
        {"Número {{NOTA_NUMERO}} série {{NOTA_SERIE}}", "Número 123 série 1"},
        {"Total {{NOTA_VALOR_TOTAL}}", "Total R$ 1.234,50"},
        {"Em {{NOTA_DATA_EMISSAO}}", "Em 05/03/2026"},
        {"Às {{NOTA_DATA_HORA_EMISSAO}}", "Às 05/03/2026 14:07:09"},
        {"{{EMPRESA_RAZAO_SOCIAL}} e {{EMPRESA_RAZAO_SOCIAL}}", "LOJA LTDA e LOJA LTDA"},
        {"{{nota_numero}} {{NADA}}", "{{nota_numero}} {{NADA}}"},        // case and unknown names stay
        {"{{NOTA_NUMERO}", "{{NOTA_NUMERO}"},                             // one closing brace
        {"{ {{NOTA_NUMERO}}", "{ {{NOTA_NUMERO}}"},                       // a lone brace skips past it
        {"{ {{NOTA_NUMERO}} {{NOTA_NUMERO}}", "{ 123 123"},               // ... unless it comes again
        {"{{OUTRO}}", "X"},                                               // a field without a tag: its text
        {"Veja {{LINK_CONSULTA}}", "Veja https://www.nfe.fazenda.gov.br/portal/consulta.aspx?tipoConsulta=completa"},
    };
    for (const Caso &c : casos) {
        const T_SubstituirCampos_Result r = Preencher(QString::fromUtf8(c.texto));
        EXPECT_EQ(r.Texto, QString::fromUtf8(c.esperado)) << c.texto;
        EXPECT_EQ(r.Assunto, QStringLiteral("Nota 123"));
    }
}

TEST_F(Modelos, LinkDeConsultaPorModelo)
{
    EXPECT_TRUE(Preencher(QStringLiteral("{{LINK_CONSULTA}}"), 32).Texto.endsWith(
        QStringLiteral("/COMSAT/Public/ConsultaPublica/ConsultaPublicaCfe.aspx")));
    const QString lNfce = Preencher(QStringLiteral("{{LINK_CONSULTA}}"), 33, 1).Texto;
    EXPECT_TRUE(lNfce.startsWith(QStringLiteral("\rConsulte pela Chave de Acesso em http"))) << lNfce.toStdString();
    EXPECT_NE(lNfce, Preencher(QStringLiteral("{{LINK_CONSULTA}}"), 33, 0).Texto);  // homologation differs
    try {
        Preencher(QStringLiteral("{{LINK_CONSULTA}}"), 55);
        ADD_FAILURE();
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Modelo não esperado!"));
    }
}

TEST_F(Modelos, ModeloInexistenteDaVazio)
{
    TAbsTransactionReadOnly t(TBaseDadosPadrao::BD());
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText(QStringLiteral("select 1 as NOTA_NUMERO from RDB$DATABASE"));
    q.Open();
    const T_SubstituirCampos_Result r = T_LayoutEmailutils::SubstituirCampos(&q, 999);
    EXPECT_TRUE(r.Assunto.isEmpty());
    EXPECT_TRUE(r.Texto.isEmpty());
    q.Close();
    t.Commit();
}

}  // namespace
