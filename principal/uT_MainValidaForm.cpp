/*
 * Decides whether a closing screen is freed by testing the number of forms, then the caption, then
 * the class and object names against fixed lists. The first test that matches answers true, and a
 * form that matches none is kept.
 */
#include "principal/uT_MainValidaForm.h"


namespace {
// Searched for inside the upper-cased form name, and not upper-cased themselves, so entries must
// be written in capitals. An entry matches anywhere in the name: "fRel_Vendas" becomes
// "FREL_VENDAS" and matches through "FREL_".
const char *const kNomesFrel[] = {
    "FREL_VISUALIZADOR", "IFSYSRELATORIO_", "FREL_", "FREL_CODBARRA", "FREL_ETIQUETASMOSTRUARIO",
    "FREL_ETIQUETAPROMOCAO", "FREL_ETQNFE", "FREL_ETQBALANCA", "FSEL_ETIQUETACADASTRO",
    "FREL_ETIQUETANOTAFISCALVOLUME", "FOTR_ETIQUETANOTAFISCAL", "FREL_ETIQUETAPEDIDOVOLUME",
    "FCAD_PRODUTOLISTAIMPRESSAO", "FEXP_PRODUTOSITEMERCADO", "FEXP_PRODUTOBALANCA", "FEXP_PRODUTOTERMINAL",
    "FEXP_REPNGERACAOAFD", "FIMP_VENDAPEDIDOSERVER", "FIMP_PRODUTO", "FIMP_CLIENTE", "FIMP_FORNECEDOR",
    "FIMP_TRANSPORTADORA", "FIMP_SITEMERCADOPEDIDOVENDA", "FOTR_COBRANCAELETRONICABACKGROUND", "FOTR_PAINELAVISO",
    "FMOV_NOTAFISCALELETRONICAINUTILIZACAO", "FOTR_COPIANOTAFISCAL", "FCAD_CONTAMATERACLIENTE",
    "FCFG_MINHACONTAMATERA", "FSEL_EMAIL", "FCAD_NOVOSUPORTEMULTIPLO", "FOTR_CONTABOLETORETORNO", "FCAD_PONTOMOBILE",
    "FOTR_LIMPARPEDIDOSABERTOS", "FOTR_CUSTOMEDIOATUALIZA", "FCFG_CONFIGURACAOMOBILE",
    "FOTR_ATUALIZACAOLOTEINFOFISCAL", "FOTR_ATUALIZACAOLOTECLASSIFICACAOFISCAL", "FOTR_FATURAMENSALBACKGROUND",
    "FOTR_FATURAMENSALPIXCOBRANCABACKGROUND", "FOTR_PIXCOBRANCARETORNO", "FMOV_CONCBANCARIA",
    "FOTR_OSSUPORTEEXTERNO"};
// Compared with the whole class name, case included, so a derived class with another name does not
// match.
const char *const kClassesSempre[] = {"Tf_Navegador", "TfRel_Visualizador", "TfRel_VisualizadorDinamico",
                                      "TfRel_VisualizadorDinamicoBackground"};
// This list and the next are upper-cased when compared, so their entries may use mixed case. These
// are looked for inside the class name, the next ones inside the object name.
const char *const kClassesContem[] = {"TRLPreviewForm", "fOtr_MinhaAgenda"};
const char *const kNomesUtilitarios[] = {"fBackUp", "fRestaure", "fOtr_TransferenciaFTP", "fOtr_TrocaCasaDecimal",
                                         "fOtr_TrocaSenhaUsuario", "fOtr_VerificaErros", "fOtr_DownloadEXE",
                                         "fOtr_ExecucaoScript", "fOtr_BackupeRestaure", "FCFG_PARAMETROMATERA"};
} // namespace

bool T_MainValidaForm::FormObrigatorioFechamento(int pQuantidadeForms, const QString &pCaption,
                                                 const QString &pClassName, const QString &pName)
{
    // A cap on the hidden forms kept: with 50 forms the names still decide, from 51 on the answer
    // is true for any form.
    if (pQuantidadeForms > 50)
        return true;
    if (pCaption.contains(QStringLiteral(" #c")))
        return true;
    for (const char *c : kClassesSempre)
        if (pClassName == QLatin1String(c))
            return true;
    const QString lNome = pName.toUpper();
    for (const char *n : kNomesFrel)
        if (lNome.contains(QLatin1String(n)))
            return true;
    const QString lClasse = pClassName.toUpper();
    for (const char *c : kClassesContem)
        if (lClasse.contains(QString::fromLatin1(c).toUpper()))
            return true;
    for (const char *n : kNomesUtilitarios)
        if (lNome.contains(QString::fromLatin1(n).toUpper()))
            return true;
    return false;
}
