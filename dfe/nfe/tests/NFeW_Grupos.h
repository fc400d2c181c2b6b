#pragma once
// Shared set-up of the tax, totals, transport and payment tests: write a sample document and cut
// one group out of the XML, so a test compares exactly the bytes of the group it is about.
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

#include "NFeW_Amostras.h"
#include "dznAuxiliar.h"

namespace NFeW {

class Grupos : public testing::Test {
protected:
    void SetUp() override
    {
        FFusoAnterior.Assign(&TimeZoneConfPadrao());
        TimeZoneConfPadrao().SetModoDeteccao(tzManual);
        TimeZoneConfPadrao().SetTimeZoneStr(QStringLiteral("-03:00"));
    }
    void TearDown() override { TimeZoneConfPadrao().Assign(&FFusoAnterior); }

    QString Gerar(TNFe &N, const std::function<void(TNFeXmlWriterOptions &)> &AOpcoes = {})
    {
        TNFeXmlWriter w(&N);
        if (AOpcoes)
            AOpcoes(*w.Opcoes());
        w.GerarXml();
        FAlertas = w.ListaDeAlertas();
        return QString::fromUtf8(w.Document()->Xml());
    }
    bool TemAlerta(const QString &ATrecho) const
    {
        for (const QString &l : FAlertas)
            if (l.contains(ATrecho))
                return true;
        return false;
    }
    // The first element called ATag with its content, "" when there is none.
    static QString Grupo(const QString &AXml, const QString &ATag)
    {
        const QRegularExpression re(QStringLiteral("<%1(?: [^>]*)?(?:/>|>.*?</%1>)").arg(ATag));
        const auto m = re.match(AXml);
        return m.hasMatch() ? m.captured(0) : QString();
    }

    QStringList FAlertas;
    TTimeZoneConf FFusoAnterior;
};

} // namespace NFeW
