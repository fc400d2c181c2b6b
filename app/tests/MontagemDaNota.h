#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

// What the emission driver makes of one stored invoice: its signed document and the PDF the
// DANFE attached to the driver's component writes, or the error that stopped it. Kept apart
// from the screens: the fiscal component and the widgets name their event types alike.
struct TMontagemDaNota {
    QString Erro;
    QByteArray XmlAssinado;
    QString Pdf;
};

TMontagemDaNota MontarNota(qint32 pNota, const QString &pPastaPdf);
