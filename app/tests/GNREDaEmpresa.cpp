/*
 * Builds a GNRE component from the settings of company 1, fills two guides, sends them as one
 * batch and counts the returned guides that can be loaded from their saved files. Failures raised
 * as Exception come back as text in the result, so the caller needs no handler for them.
 */
#include "GNREDaEmpresa.h"

#include "DateUtils.h"
#include "TestCertificates.h"
#include "dfe/gnre/TDOZuGNRE.h"
#include "dfe/gnre/TGNREWebServices.h"
#include "dfe/gnre/TGuias.h"
#include "dfe/gnre/TGuiasRetorno.h"
#include "emission/TOtr_DfeSetCfgDOZu.h"

namespace {

// The id makes the guides distinct: with pId 1 the origin document is 1001 and the guide
// identifier 1.
void Preencher(TGNRE &g, int pId, int pReceita, double pValor)
{
    g.c01_UfFavorecida = QStringLiteral("BA");
    g.c02_receita = pReceita;
    g.c27_tipoIdentificacaoEmitente = 1;
    g.c03_idContribuinteEmitente = TTestCertificates::Padrao().ClienteRsaCNPJ();
    g.c16_razaoSocialEmitente = QStringLiteral("EMPRESA EXEMPLO LTDA");
    g.c17_inscricaoEstadualEmitente = QStringLiteral("110042490114");
    g.c28_tipoDocOrigem = 10;
    g.c04_docOrigem = QString::number(1000 + pId);
    g.c06_valorPrincipal = Currency(pValor);
    // Counted from today, so the due date lies ahead whenever the test runs.
    g.c14_dataVencimento = Date() + 5;
    g.c42_identificadorGuia = QString::number(pId);
}

} // namespace

TResultadoGNREDaEmpresa EnviarGuiasDaEmpresa(TAbsDataBase *pBase)
{
    TResultadoGNREDaEmpresa r;
    try {
        auto lGNRE = TDOZuDFe::Create<TDOZuGNRE>();
        std::unique_ptr<TOtr_DfeSetCfgDOZu> lCfg(TBase::Create<TOtr_DfeSetCfgDOZu>(nullptr, pBase));
        qint32 lEmpresa = 1;
        lCfg->SetCfg(lGNRE.get(), lEmpresa);
        // Set after SetCfg, so layout 2.00 holds whatever version the company's settings brought
        // in.
        lGNRE->Configuracoes().Geral().SetVersaoDF(ve200);
        lGNRE->Aguardar = [](quint32) {};
        Preencher(lGNRE->Guias().Add().GNRE(), 1, 100099, 150.25);
        Preencher(lGNRE->Guias().Add().GNRE(), 2, 100102, 82.5);
        lGNRE->Enviar();
        // A returned guide without a file name, or whose file can't be loaded, is left out of the
        // count; 2 means both were read back.
        for (const TGuiaCollectionItem &g : lGNRE->WebServices().Retorno().GNRERetorno().resGuia)
            if (!g.NomeArq.isEmpty() && lGNRE->GuiasRetorno().LoadFromFile(g.NomeArq))
                ++r.GuiasLidas;
    } catch (const Exception &e) {
        // r lives outside the try block, so guides counted before the error are still reported
        // with its message.
        r.Erro = e.Message();
    }
    return r;
}
