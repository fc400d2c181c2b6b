#pragma once
#include "DOZuDFeEventos.h"
#include "DateUtils.h"

#include <QString>
#include <memory>
#include <vector>

// Where a fiscal-document component keeps its files: the save, schema and download
// folders, the service catalogue file and the sub-folders of one document.

class TConfiguracoes;
class TCustomIniFile;

// Ordinals are the persisted form: never reorder.
enum TTagOrdenacaoPath : int { opNenhum, opCNPJ, opModelo, opData, opLiteral, opIE };

class TOrdenacaoPathItem {
public:
    TOrdenacaoPathItem() = default;
    explicit TOrdenacaoPathItem(TTagOrdenacaoPath AItem) : FItem(AItem) {}

    TTagOrdenacaoPath Item() const { return FItem; }
    void SetItem(TTagOrdenacaoPath AValue) { FItem = AValue; }
    void Assign(const TOrdenacaoPathItem &ASource) { FItem = ASource.FItem; }
    // Caption shown by editors of the collection.
    QString GetDisplayName() const;

private:
    TTagOrdenacaoPath FItem = opNenhum;
};

class TOrdenacaoPath {
public:
    TOrdenacaoPathItem &Add();
    int Count() const { return int(FItems.size()); }
    TOrdenacaoPathItem &Items(int AIndex) { return *FItems.at(size_t(AIndex)); }
    const TOrdenacaoPathItem &Items(int AIndex) const { return *FItems.at(size_t(AIndex)); }
    void SetItems(int AIndex, const TOrdenacaoPathItem &AValue) { Items(AIndex).Assign(AValue); }
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TOrdenacaoPathItem>> FItems;
};

class TDownloadConf {
public:
    QString PathDownload() const { return FPathDownload; }
    void SetPathDownload(const QString &AValue) { FPathDownload = AValue; }
    bool SepararPorNome() const { return FSepararPorNome; }
    void SetSepararPorNome(bool AValue) { FSepararPorNome = AValue; }
    void Assign(const TDownloadConf &ASource);

private:
    QString FPathDownload;
    bool FSepararPorNome = false;
};

class TArquivosConf {
public:
    explicit TArquivosConf(TConfiguracoes *AConfiguracoes);
    virtual ~TArquivosConf();
    TArquivosConf(const TArquivosConf &) = delete;
    TArquivosConf &operator=(const TArquivosConf &) = delete;

    static QString Name() { return QStringLiteral("ArquivosConf"); }
    TConfiguracoes *Configuracoes() const { return FConfiguracoes; }

    virtual void Assign(TArquivosConf &DeArquivosConf);
    virtual void GravarIni(TCustomIniFile &AIni);
    virtual void LerIni(const TCustomIniFile &AIni);
    // The folder of one file, created when missing. Data 0 means now. A literal or
    // model name that is not a single folder name is refused, so a document's data
    // never leads outside the base folder.
    virtual QString GetPath(const QString &APath, const QString &ALiteral, const QString &CNPJ = QString(),
                            const QString &IE = QString(), TDateTime Data = 0,
                            const QString &ModeloDescr = QString());
    QString GetPathDownload(const QString &xNome = QString(), const QString &CNPJ = QString(),
                            const QString &IE = QString(), TDateTime Data = 0);
    QString GetPathDownloadEvento(TDOZuTipoEvento tipoEvento, const QString &xNome = QString(),
                                  const QString &CNPJ = QString(), const QString &IE = QString(),
                                  TDateTime Data = 0);

    // Getters fill an empty value with the default beside the program once there is
    // an owner, and keep it.
    QString PathSalvar();
    void SetPathSalvar(const QString &AValue) { FPathSalvar = AValue; }
    QString PathSchemas();
    void SetPathSchemas(const QString &AValue) { FPathSchemas = AValue; }
    QString IniServicos();
    void SetIniServicos(const QString &AValue);

    bool Salvar() const { return FSalvar; }
    void SetSalvar(bool AValue) { FSalvar = AValue; }
    bool AdicionarLiteral() const { return FAdicionarLiteral; }
    void SetAdicionarLiteral(bool AValue) { FAdicionarLiteral = AValue; }
    bool SepararPorCNPJ() const { return FSepararPorCNPJ; }
    void SetSepararPorCNPJ(bool AValue) { FSepararPorCNPJ = AValue; }
    bool SepararPorIE() const { return FSepararPorIE; }
    void SetSepararPorIE(bool AValue) { FSepararPorIE = AValue; }
    bool SepararPorModelo() const { return FSepararPorModelo; }
    void SetSepararPorModelo(bool AValue) { FSepararPorModelo = AValue; }
    bool SepararPorAno() const { return FSepararPorAno; }
    void SetSepararPorAno(bool AValue) { FSepararPorAno = AValue; }
    bool SepararPorMes() const { return FSepararPorMes; }
    // Off also turns the day off.
    void SetSepararPorMes(bool AValue);
    bool SepararPorDia() const { return FSepararPorDia; }
    // On also turns the month on: a day folder only ever sits under a month.
    void SetSepararPorDia(bool AValue);

    TOrdenacaoPath &OrdenacaoPath() { return FOrdenacaoPath; }
    TDownloadConf &DownloadDFe() { return FDownloadDFe; }

protected:
    QString PastaAplicacao() const;

private:
    TConfiguracoes *FConfiguracoes;
    QString FPathSalvar, FPathSchemas, FIniServicos;
    bool FSalvar = true;
    bool FAdicionarLiteral = false;
    bool FSepararPorCNPJ = false;
    bool FSepararPorIE = false;
    bool FSepararPorModelo = false;
    bool FSepararPorAno = false;
    bool FSepararPorMes = false;
    bool FSepararPorDia = false;
    TOrdenacaoPath FOrdenacaoPath;
    TDownloadConf FDownloadDFe;
};
