#pragma once
// NFC-e documents for the receipt tests: the writer's sample as model 65, its QR code made by
// the NF-e component with the test CSC, signed with the test certificate and authorised.
#include <QFile>
#include <QString>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

#include "NFeAssinadaTeste.h"
#include "TDOZuNFe.h"
#include "TNFe.h"

namespace NFCeTeste {

inline std::unique_ptr<TDOZuNFe> Componente()
{
    std::unique_ptr<TDOZuNFe> c(TDOZuDFe::Create<TDOZuNFe>());
    c->Configuracoes().Geral().SetModeloDF(moNFCe);
    c->Configuracoes().Geral().SetIdCSC(QStringLiteral("1"));
    c->Configuracoes().Geral().SetCSC(QStringLiteral("0123456789ABCDEF0123456789ABCDEF0123"));
    c->Configuracoes().WebServices().SetUF(QStringLiteral("SP"));
    return c;
}

struct TNFCe {
    QByteArray Xml;
    QString Chave;
    QString QRCode;
    QString URLConsulta;
};

// AItens items; AAjustar changes the document before its QR code and signature.
inline TNFCe Gerar(int AItens, const std::function<void(TNFe &)> &AAjustar = {}, bool AAutorizada = true)
{
    TNFe N;
    NFeW::PreencherAmostra(N, 65, AItens);
    if (AAjustar)
        AAjustar(N);
    N.infNFe.ID = QStringLiteral("NFe") + ChaveDosCamposNFe(N);
    auto c = Componente();
    N.infNFeSupl.qrCode = c->GetURLQRCode(N);
    N.infNFeSupl.urlChave = c->GetURLConsultaNFCe(N.Ide.cUF, N.Ide.tpAmb, N.infNFe.Versao);
    TNFCe r;
    r.QRCode = N.infNFeSupl.qrCode;
    r.URLConsulta = N.infNFeSupl.urlChave;
    const QByteArray lAssinada = NFeAssinadaTeste::Assinar(N);
    r.Chave = NFeAssinadaTeste::Chave(lAssinada);
    r.Xml = NFeAssinadaTeste::Processada(lAssinada, AAutorizada ? QStringLiteral("135240000012345") : QString(),
                                         N.Ide.tpAmb == taHomologacao ? 2 : 1);
    return r;
}

inline void Gravar(const QString &AArquivo, const QByteArray &ABytes)
{
    QFile f(AArquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ABytes);
}

}  // namespace NFCeTeste
