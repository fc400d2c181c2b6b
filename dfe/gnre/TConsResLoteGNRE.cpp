/*
 * Builds the XML of two GNRE requests, each into the text of its object's own TGerador. Both
 * GerarXML methods clear the old text, open the root with the namespace, write the fields and
 * close the root by its bare name. The result is true only when the generator's alert list is
 * empty, so it has to be tested before the text is used.
 */
#include "dfe/gnre/TConsResLoteGNRE.h"

#include "dfe/gnre/DOZuGNREConversao.h"
#include "dfe/gnre/GNREComum.h"

bool TConsResLoteGNRE::GerarXML()
{
    TGerador &g = FGerador;
    g.ArquivoFormatoXML.clear();
    g.wGrupo(QStringLiteral("TConsLote_GNRE xmlns=\"%1\"").arg(QLatin1String(kNameSpaceGNRE)));
    g.wCampo(tcStr, QString(), QStringLiteral("ambiente"), 1, 1, 1, GNRE::AmbienteTexto(ambiente),
             QStringLiteral("Identificação do Ambiente"));
    g.wCampo(tcNumStr, QString(), QStringLiteral("numeroRecibo"), 10, 14, 1, numeroRecibo,
             QStringLiteral("Numero do recibo"));
    // Without the option the element is left out altogether; no "N" is written.
    if (IncluirPDFGuias)
        g.wCampo(tcStr, QString(), QStringLiteral("incluirPDFGuias"), 1, 1, 1, QStringLiteral("S"));
    g.wGrupo(QStringLiteral("/TConsLote_GNRE"));
    return g.ListaDeAlertas.isEmpty();
}

bool TConsConfigUF::GerarXML()
{
    TGerador &g = FGerador;
    g.ArquivoFormatoXML.clear();
    g.wGrupo(QStringLiteral("TConsultaConfigUf xmlns=\"%1\"").arg(QLatin1String(kNameSpaceGNRE)));
    g.wCampo(tcStr, QString(), QStringLiteral("ambiente"), 1, 1, 1, GNRE::AmbienteTexto(Ambiente),
             QStringLiteral("Identificação do Ambiente"));
    g.wCampo(tcStr, QString(), QStringLiteral("uf"), 2, 2, 1, UF, QStringLiteral("Sigla da UF"));
    // Zero or less leaves the revenue out and so asks about the state in general. The courier
    // replacement works on text already written, so it must follow wCampo; the closing tag begins
    // with a slash and is not matched.
    if (Receita > 0) {
        g.wCampo(tcInt, QString(), QStringLiteral("receita"), 6, 6, 1, Receita);
        // The courier attribute exists for this one revenue only.
        if (Receita == 100056)
            g.ArquivoFormatoXML.replace(QStringLiteral("<receita"),
                                        QStringLiteral("<receita  courier=\"%1\" ")
                                            .arg(GNRE::Sim(EmpresaCourier) ? QLatin1Char('S') : QLatin1Char('N')));
    }
    g.wGrupo(QStringLiteral("/TConsultaConfigUf"));
    return g.ListaDeAlertas.isEmpty();
}
