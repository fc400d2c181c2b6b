#pragma once
// The emission road against the fake SEFAZ authority on loopback: its catalogue for São Paulo,
// the waits recorded instead of slept, the vendor's contingency word absent, and readers of
// what the road left on the invoice and in the XML store.
#include <QFile>
#include <QJsonDocument>

#include "BaseNotaEmissao.h"
#include "FakeSefaz.h"
#include "TNFeWebServices.h"
#include "config/settings/TSysCfgGeral.h"
#include "emission/TOtr_NotaFiscalNFEContigencia.h"
#include "net/uT_InternetStatus.h"

using namespace EmissaoTeste;

class BaseEnvioSefaz : public BaseNotaEmissao {
protected:
    void SetUp() override
    {
        BaseNotaEmissao::SetUp();
        if (HasFatalFailure())
            return;
        const QString lCatalogo = FInstalacao.filePath(S("servicos.ini"));
        QFile f(lCatalogo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const char *uf : {"SP", "RJ", "RS", "BA"})
            f.write(Fake.Catalogo(S(uf)).toUtf8());
        f.close();
        TInstalacaoSefaz::Atual().IniServicos = lCatalogo;
        TInstalacaoSefaz::Atual().ArquivoCAs = TTestCertificates::Padrao().CAArquivo();
        GSysCfg()->Geral()->Fiscal()->NotaFiscalModelo55 = true;
        GSysCfg()->Geral()->Fiscal()->NotaFiscalConsumidor65 = true;
        SetGInternetStatus(true);
        TExp_NotaFiscalEletronica::SetAguardar([this](int pMs) { FEsperas << pMs; });
        TOtr_NotaFiscalNFEContigencia::Fornecedor() = [](const QString &, QJsonDocument &) { return false; };
        TPortaMensagem::SetToast([this](const QString &t) { FToasts << t; });
    }
    void TearDown() override
    {
        TExp_NotaFiscalEletronica::SetAguardar({});
        TOtr_NotaFiscalNFEContigencia::Dialogo() = {};
        TOtr_NotaFiscalNFEContigencia::Fornecedor() = {};
        TPortaMensagem::SetToast({});
        TPortaMensagem::SetDigitar({});
        SetGInternetStatus(true);
        BaseNotaEmissao::TearDown();
    }

    // What the store holds for the invoice: "<kind>:<protocol>", one per row, by kind.
    QString Guardado(qint32 pNota)
    {
        TAbsQuery q(FBase->Transaction());
        if (!FBase->Transaction()->InTransaction())
            FBase->Transaction()->StartTransaction();
        q.SQL().SetText(S("select XML_TIPO, coalesce(PROTOCOLO_AUTORIZACAO, '') P from NOTA_FISCAL_NFE "
                          "where FK_NOTA_FISCAL = :N order by XML_TIPO"));
        q.ParamByName(S("N")).SetAsInteger(pNota);
        QStringList r;
        for (q.Open(); !q.Eof(); q.Next())
            r << q.FieldByName(S("XML_TIPO")).AsString() + S(":") + q.FieldByName(S("P")).AsString();
        q.Close();
        FBase->Transaction()->Commit();
        return r.join(S(","));
    }
    QString Coluna(qint32 pNota, const char *pColuna)
    {
        return Valor(S("select %1 from NOTA_FISCAL where ID = %2").arg(QString::fromLatin1(pColuna)).arg(pNota)).AsString();
    }
    // The invoice turned into an NFC-e sold in the shop.
    void FazerNFCe(qint32 pNota)
    {
        Executar(S("update NOTA_FISCAL set MODELO_DOC_FISCAL = 33, OPERACAO_FINALIDADE = 1, INDICACAO_PRESENCA = 1, "
                   "FRETE_POR_CONTA = 4 where ID = %1")
                     .arg(pNota));
    }
    // The issuer and its customer in another state (their municipalities stay).
    void EmpresaNoEstado(const char *pUF)
    {
        Executar(S("update CADASTRO_ENDERECO set UF = '%1' where FK_CADASTRO in (21, 31)").arg(S(pUF)));
    }
    // WebServiceFiscal.ini beside the executable, section [GERAL].
    void WebServiceFiscal(const QString &pLinhas)
    {
        QFile f(FInstalacao.filePath(S("WebServiceFiscal.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((S("[GERAL]\r\n") + pLinhas).toUtf8());
    }
    QString Emitir(qint32 pNota)
    {
        Driver().NotaAdd(pNota);
        return Erro([&] { Driver().Enviar(); });
    }

    TFakeSefaz Sefaz{TTestCertificates::Padrao()};
    TFakeSefazNFe Fake{Sefaz, {PastaSchemas(), TTestCertificates::Padrao().CAArquivo()}};
    QList<int> FEsperas;
    QStringList FToasts;
};
