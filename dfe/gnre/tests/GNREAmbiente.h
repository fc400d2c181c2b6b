/*
 * Gives a test its own temporary folder, fake server and configured component, and records the
 * states, log lines and waits the component reports. A test adds guides with Nova, runs a call on
 * GNRE and then looks at those lists, at the fakes or at the files under Pasta. MensagemDe turns a
 * raised Exception into its text, so that refusals can be compared like any other value.
 */
#pragma once
// A GNRE component pointed at the fake GNRE services through a service table file, with the
// RSA e-CNPJ of the fake's authority as client certificate and waits that take no time.
// Header-only: the test executable is made of *_test.cpp files.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "FakeGnre.h"
#include "GNRETeste.h"
#include "dfe/gnre/TDOZuGNRE.h"
#include "dfe/gnre/TGNREWebServices.h"
#include "dfe/gnre/TGuias.h"

namespace GNRETeste {

class TAmbiente {
public:
    explicit TAmbiente(TVersaoGNRE AVersao = ve100)
        : Sefaz(TTestCertificates::Padrao()), Fake(Sefaz, {PastaSchemas()})
    {
        const QString catalogo = Pasta.filePath(QStringLiteral("servicos.ini"));
        QFile f(catalogo);
        if (f.open(QIODevice::WriteOnly))
            f.write(Fake.Catalogo().toUtf8());
        // Closing flushes the service table to disk before the component is given its path.
        f.close();
        GNRE = TDOZuDFe::Create<TDOZuGNRE>();
        TConfiguracoesGNRE &c = GNRE->Configuracoes();
        c.Arquivos().SetIniServicos(catalogo);
        c.Arquivos().SetPathSchemas(PastaSchemas());
        c.Arquivos().SetPathSalvar(Pasta.filePath(QStringLiteral("salvos")));
        c.Arquivos().SetPathGNRE(Pasta.filePath(QStringLiteral("gnre")));
        c.Arquivos().SetPathArqTXT(Pasta.filePath(QStringLiteral("txt")));
        c.Geral().SetSSLLib(libOpenSSL);
        c.Geral().SetVersaoDF(AVersao);
        c.WebServices().SetUF(QStringLiteral("SP"));
        c.WebServices().SetAmbiente(taHomologacao);
        c.Certificados().SetDadosPFX(TTestCertificates::Padrao().ClienteRsaPfx());
        c.Certificados().SetSenha(TTestCertificates::Padrao().ClienteSenha().toUtf8());
        GNRE->SSL()->SetArquivoCAs(TTestCertificates::Padrao().CAArquivo());
        // The three handlers hold this object's address, so a TAmbiente has to stay where it was
        // built.
        GNRE->OnStatusChange = [this] { Estados << GNRE->Status(); };
        GNRE->OnGerarLog = [this](const QString &ALinha, bool &) { Log << ALinha; };
        GNRE->Aguardar = [this](quint32 AMs) { Esperas << AMs; };
    }

    // The reference is to the guide inside the component's list, so a test can still change a
    // field before Enviar.
    Guia &Nova(TTipoGuia ATipo, int AIdentificador = 1)
    {
        Guia &g = GNRE->Guias().Add();
        Preencher(g.GNRE(), ATipo, AIdentificador);
        return g;
    }

    // Lists files sorted by name, going one folder deep: a.txt inside a folder 202612 comes out as
    // 202612/a.txt. A subfolder that does not exist gives an empty list.
    QStringList Arquivos(const QString &ASubpasta) const
    {
        QStringList r;
        QDir base(Pasta.filePath(ASubpasta));
        for (const QFileInfo &i : base.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            if (i.isDir())
                for (const QString &f : QDir(i.filePath()).entryList(QDir::Files, QDir::Name))
                    r << i.fileName() + QLatin1Char('/') + f;
            else
                r << i.fileName();
        }
        return r;
    }

    // The order of these members matters. Sefaz is built before Fake, which takes it in its
    // constructor, and destruction runs backwards, so the component goes before the fakes and the
    // folder is removed after them.
    QTemporaryDir Pasta;
    TFakeSefaz Sefaz;
    TFakeGnre Fake;
    std::unique_ptr<TDOZuGNRE> GNRE;
    QList<TStatusDOZuGNRE> Estados;
    QStringList Log;
    QList<quint32> Esperas;
};

// An empty text means that no Exception was raised or that its message was empty. An exception of
// an unrelated type is not caught here.
template <class F>
QString MensagemDe(F AFuncao)
{
    try {
        AFuncao();
    } catch (const Exception &e) {
        return e.Message();
    }
    return QString();
}

} // namespace GNRETeste
