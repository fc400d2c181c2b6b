#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

#include "DateUtils.h"
#include "enums/TRelatorioDinamicoModelo.h"

class TAbsDataBase;
class TAbsTransaction;

// A folder of the report store (SYS_RELATORIO_PASTA); 0 as parent is a root.
struct TPastaRelatorio {
    qint32 ID = 0;
    QString Descricao;
    qint32 ParentID = 0;
};

// A layout of the store (SYS_RELATORIO_ITEM) as the explorer lists it.
struct TItemRelatorio {
    qint32 ID = 0;
    qint32 Pasta = 0;
    QString Descricao;
    qint32 Tamanho = 0;
    TDateTime Modificado = 0;
    bool Deletado = false;  // in the recycle bin: listed apart, never run by name
    qint32 Modelo = 0;
};

// What the report explorer and the designer write in the store, on the
// connection they work on: folders and items, created and renamed (never
// deleted or moved), an item's layout and its recycle flag, and the link of a
// new item to the catalogue entry it was made for. Keys come from the
// generators of that same connection; every write is one committed transaction.
class TRel_ExploradorDinamico {
public:
    explicit TRel_ExploradorDinamico(TAbsDataBase *pBase);

    TAbsDataBase *Base() const { return FBase; }
    // Written into new and changed items: the model (other than the first), the customer (other than 0).
    TRelatorioDinamicoModelo Modelo = TRDinTp_Todos;
    qint32 Cliente = 0;
    // The catalogue entry (SYS_RELATORIO) a new item is linked to when saved; 0 for none.
    qint32 IDRelatorioDinamico = 0;
    // A new item key was made here (the catalogue link follows it).
    bool SalvarSysRelatorioItem() const { return FSalvarSysRelatorioItem; }

    QList<TPastaRelatorio> Pastas() const;
    QList<TItemRelatorio> Itens(qint32 pPasta) const;
    TItemRelatorio Item(qint32 pID) const;
    // 0 when the folder has no item of that name (the recycle bin's are not looked at).
    qint32 ItemPorNome(qint32 pPasta, const QString &pNome) const;
    QByteArray Layout(qint32 pID) const;

    qint32 NovaPasta(qint32 pParent, const QString &pNome);
    void RenomearPasta(qint32 pID, const QString &pNome);
    // A new item in a folder: "É necessário gerar o relatório dentro de uma
    // pasta!" without one; in a folder with a negative key the item's key is negative too.
    qint32 NovoItem(qint32 pPasta, const QString &pNome, const QByteArray &pLayout);
    void RenomearItem(qint32 pID, const QString &pNome);
    // The designer's save: bytes, size and moment, and the model and customer set above.
    void GravarLayout(qint32 pID, const QByteArray &pLayout);
    void Lixeira(qint32 pID, bool pDeletado);
    // The catalogue entry's FK_RELATORIO_ITEM := the item, when a new item was
    // made here for an entry; false when there was nothing to link.
    bool VincularCatalogo(qint32 pItemID);

    // The database's message for a data view's statement that does not prepare
    // (empty when it does), tried in a read-only transaction.
    static QString ErroSQL(TAbsDataBase *pBase, const QString &pSQL);
    // The next value of pGerador that no row of pTabela holds as a key, in
    // either sign: supplied rows come with keys of their own, ahead of the generator.
    static qint32 ChaveLivre(TAbsDataBase *pBase, TAbsTransaction *pTransaction, const QString &pGerador,
                             const QString &pTabela);

private:
    void ValidarNome(const char *pTabela, const char *pPai, qint32 pPai_ID, const QString &pNome, qint32 pID) const;
    TAbsDataBase *FBase;
    bool FSalvarSysRelatorioItem = false;
};
