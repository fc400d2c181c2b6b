#pragma once
// The São Paulo component of NFeWS_Ambiente.h with the query, event, voiding, registry, CSC
// and distribution services of the fake SEFAZ added to its catalogue, and the files it
// saves kept in folders of their own.
#include <QDirIterator>

#include "../../tests/NFeEvAmostras.h"
#include "NFeWS_Ambiente.h"
#include "NFeWS_SefazServicos.h"
#include "TNFeWebServicesServicos.h"

namespace NFeWSServicos {

class TAmbienteServicos : public NFeWS::TAmbiente {
public:
    explicit TAmbienteServicos(TdznModeloDF AModelo = moNFe) : NFeWS::TAmbiente(AModelo), Servicos(Sefaz)
    {
        const QString catalogo = Pasta.filePath(QStringLiteral("servicos.ini"));
        QFile f(catalogo);
        QString base;
        if (f.open(QIODevice::ReadOnly))
            base = QString::fromUtf8(f.readAll());
        f.close();
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(Servicos.Catalogo(base).toUtf8());
        f.close();
        TConfiguracoesNFe &c = NFe->Configuracoes();
        // The tax-reform event schemas live only in the newer package, which has the others too.
        c.Arquivos().SetPathSchemas(Schemas010());
        c.Arquivos().SetSalvar(true);
        c.Arquivos().SetSalvarEvento(true);
        c.Arquivos().SetPathEvento(Pasta.filePath(QStringLiteral("eventos")));
        c.Arquivos().SetPathInu(Pasta.filePath(QStringLiteral("inu")));
        c.Arquivos().DownloadDFe().SetPathDownload(Pasta.filePath(QStringLiteral("download")));
        c.WebServices().TimeZoneConf().SetModoDeteccao(tzPCN);
        TimeZoneConfPadrao().SetModoDeteccao(tzPCN);
    }
    ~TAmbienteServicos() { TimeZoneConfPadrao().SetModoDeteccao(tzSistema); }

    // Every file under a folder of the environment, relative to it, sorted.
    QStringList Todos(const QString &ASubpasta) const
    {
        const QString raiz = Pasta.filePath(ASubpasta);
        QStringList r;
        QDirIterator it(raiz, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            r << QDir(raiz).relativeFilePath(it.next());
        r.sort();
        return r;
    }
    // Every file anywhere under the environment's folder.
    QStringList TodosNaPasta() const { return Todos(QString()); }

    static QByteArray Ler(const QString &AArquivo)
    {
        QFile f(AArquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TFakeSefazServicos Servicos;
};

} // namespace NFeWSServicos
