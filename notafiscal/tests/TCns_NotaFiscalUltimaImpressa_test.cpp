/*
 * Checks the query that finds the last printed invoice with a stored document, by company and
 * model. The fixture writes invoices with chosen dates, issuers and documents, then opens the
 * query and folds the row found into one short text. Opening uses up the filters, so company and
 * model have to be set before each opening, and the second test relies on that.
 */
#include <gtest/gtest.h>

#include "BaseNotaFiscal.h"
#include "TAbsMemDataSet.h"
#include "notafiscal/TCns_NotaFiscalUltimaImpressa.h"
#include "uT_TipoComumException.h"

namespace {

// Own and others' invoices of two companies, some with a stored document.
class UltimaImpressa : public BaseNotaFiscal {
protected:
    // The number, form and reason together identify the row. An odd pId stores form 0 and an even
    // one 9, and the reason carries the ID, so invoice 2 would show as 11/9/MOTIVO 2.
    void Nota(int pId, int pEmpresa, int pModelo, int pEmissao, const char *pQuando, int pNumero, bool pDocumento)
    {
        Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, MODELO_DOC_FISCAL, "
                                "EMISSAO_TIPO, DATA_HORA_EMISSAO, NRO_NOTA, NFE_FORMA_EMISSAO, CONTIGENCIA_MOTIVO) values "
                                "(%1, %2, 31, 1, %3, %4, '%5', %6, %7, 'MOTIVO %1')")
                     .arg(pId)
                     .arg(pEmpresa)
                     .arg(pModelo)
                     .arg(pEmissao)
                     .arg(QLatin1String(pQuando))
                     .arg(pNumero)
                     .arg(pId % 2 ? 0 : 9));
        if (pDocumento)
            Executar(QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO) values (%1, %1, 0)").arg(pId));
    }
    // Returns number/form/reason of the row found, or "-" when there is none. The text is built
    // before closing, while the row can still be read.
    QString Abrir(qint32 pEmpresa, int pModelo)
    {
        TCns_NotaFiscalUltimaImpressa c(nullptr, FBase.get());
        c.SetEmpresa(pEmpresa);
        c.SetModelo(pModelo);
        c.Abrir();
        const QString r = c.DtSet()->IsEmpty() ? QStringLiteral("-")
                                               : c.Campo(QStringLiteral("NRO_NOTA"))->AsString() + QLatin1Char('/') +
                                                     c.Campo(QStringLiteral("NFE_FORMA_EMISSAO"))->AsString() +
                                                     QLatin1Char('/') + c.Campo(QStringLiteral("CONTIGENCIA_MOTIVO"))->AsString();
        c.Fechar();
        return r;
    }
};

// For company 21 and model 24, invoice 3 is the latest but comes from another issuer, and 2 has no
// document, which leaves 1. Company 0 means no company filter: for model 33 invoice 5 of company
// 22 wins by date over 7, which is found once company 21 is asked for.
TEST_F(UltimaImpressa, AUltimaComDocumentoPorEmpresaEModelo)
{
    Nota(1, 21, 24, 0, "2026-01-01 10:00", 10, true);
    Nota(2, 21, 24, 0, "2026-01-02 10:00", 11, false);  // later, without its document
    Nota(3, 21, 24, 1, "2026-01-03 10:00", 12, true);   // another issuer's
    Nota(5, 22, 33, 0, "2026-01-04 10:00", 13, true);
    Nota(7, 21, 33, 0, "2026-01-01 09:00", 14, true);
    EXPECT_EQ(Abrir(21, 24), QStringLiteral("10/0/MOTIVO 1"));
    EXPECT_EQ(Abrir(0, 33), QStringLiteral("13/0/MOTIVO 5"));
    EXPECT_EQ(Abrir(21, 33), QStringLiteral("14/0/MOTIVO 7"));
    EXPECT_EQ(Abrir(23, 24), QStringLiteral("-"));
}

TEST_F(UltimaImpressa, ModeloForaDaNfeENfceERecusadoTambemAoReabrir)
{
    TCns_NotaFiscalUltimaImpressa c(nullptr, FBase.get());
    // Model 0 is neither of the accepted models, so Abrir throws instead of returning an empty
    // result.
    c.SetModelo(0);
    EXPECT_THROW(c.Abrir(), TExceptionRecursoNaoDisponivel);
    c.SetModelo(24);
    c.Abrir();
    c.Fechar();
    // The opening cleared the filter: without setting it again there is no model.
    try {
        c.Abrir();
        ADD_FAILURE() << "opened without a model";
    } catch (const TExceptionRecursoNaoDisponivel &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Consulta não disponivel para esse modelo"));
    }
}

}  // namespace
