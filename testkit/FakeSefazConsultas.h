#pragma once
#include "FakeSefaz.h"

#include <QMap>
#include <QMutex>
#include <QStringList>

// The taxpayer registry (CadConsultaCadastro4) and the GTIN registry (ccgConsGTIN) of one
// authority on a TFakeSefaz, answered from canned rows: a taxpayer per document, a product per
// barcode. Every request is checked as SEFAZ would: SOAP 1.2 without header, the service's
// namespace, and the message against its schema (xmllint); a request that fails is answered
// with rejection 215 and its reasons are kept in Problemas().
class TFakeSefazConsultas {
public:
    static constexpr const char *kCaminhoCadastro = "/ws/CadConsultaCadastro4.asmx";
    static constexpr const char *kCaminhoGtin = "/ws/ccgConsGTIN/ccgConsGTIN.asmx";

    // pPastaSchemas: the layout 4.00 schemas; empty: no schema check.
    TFakeSefazConsultas(TFakeSefaz &pSefaz, const QString &pPastaSchemas);

    // The registry's line for an NF-e catalogue section, and a whole GTIN catalogue for a state.
    QString LinhaCadastro() const;
    QString CatalogoGtin(const QString &pUF) const;

    // The infCad element answered for a CNPJ or CPF (digits and letters as sent); unknown: 259.
    void Contribuinte(const QString &pDocumento, const QByteArray &pInfCad);
    // The answer for a barcode; unknown codes get 9494 (not registered).
    void Produto(const QString &pGtin, int pCStat, const QString &pxProd = QString(), const QString &pNCM = QString(),
                 const QString &pCEST = QString());

    QStringList Problemas() const;
    // The barcodes asked, in order.
    QStringList GtinsConsultados() const;

private:
    struct TProduto {
        int CStat = 9494;
        QString xProd, NCM, CEST;
    };
    TFakeSefaz::TRespostaSefaz Cadastro(const TFakeSefaz::TChamada &pChamada);
    TFakeSefaz::TRespostaSefaz Gtin(const TFakeSefaz::TChamada &pChamada);
    QStringList Conferir(const TFakeSefaz::TChamada &pChamada, const QString &pNamespace, const QByteArray &pMensagem,
                         const QString &pSchema) const;

    TFakeSefaz &FSefaz;
    QString FPastaSchemas;
    mutable QMutex FMutex;
    QMap<QString, QByteArray> FContribuintes;
    QMap<QString, TProduto> FProdutos;
    QStringList FProblemas;
    QStringList FGtins;
};
