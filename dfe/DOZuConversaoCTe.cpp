/*
 * Translates the event codes of the CTe document into the shared event type.
 * InicializarConversaoCTe has to run first: it registers the converter under "CTe", through which
 * general code can reach it.
 */
#include "DOZuConversaoCTe.h"

#include <QList>

#include "dznConversao.h"

TDOZuTipoEvento StrToTpEventoCTe(bool &ok, const QString &s)
{
    // The two lists are matched by position, 17 entries each: 610110 is ninth here and
    // tePrestDesacordo ninth below. A new event must go into both at the same place.
    static const QList<QString> kCodigos = {
        QStringLiteral("-99999"), QStringLiteral("110110"), QStringLiteral("110111"), QStringLiteral("110113"),
        QStringLiteral("110160"), QStringLiteral("110170"), QStringLiteral("110180"), QStringLiteral("110181"),
        QStringLiteral("610110"), QStringLiteral("310610"), QStringLiteral("310611"), QStringLiteral("610111"),
        QStringLiteral("110190"), QStringLiteral("110191"), QStringLiteral("510630"), QStringLiteral("110300"),
        QStringLiteral("110301"),
    };
    static const QList<TDOZuTipoEvento> kTipos = {
        teNaoMapeado, teCCe, teCancelamento, teEPEC,
        teMultiModal, teGTV, teComprEntrega, teCancComprEntrega,
        tePrestDesacordo, teMDFeAutorizado2, teMDFeCancelado2, teCancPrestDesacordo,
        teInsucessoEntregaCTe, teCancInsucessoEntregaCTe, teRegistroPassagemMDFe, teVinculoPgto,
        teCancVinculoPgto,
    };
    return PcnTextoEmEnumVariante(ok, s, kCodigos, kTipos);
}

void InicializarConversaoCTe()
{
    RegistrarConversorTipoEvento(StrToTpEventoCTe, QStringLiteral("CTe"));
}
