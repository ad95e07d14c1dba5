// The editor's menu bar. The actions are kept by name (`azione`), so each menu's handlers,
// in the files of their own concern, connect to them.
#include <QMenu>
#include <QMenuBar>

#include "editor/ModDescr.h"
#include "editor/disposizione.h"

// The names given here are the keys under which collegaOrdina and collegaStrumenti later ask
// azione() for their actions, so a name changed here must change there too.
void ModDescr::costruisciMenu(QMenuBar* barra) {
  // An entry whose nome is null stands for a separator, and its testo is then not read.
  struct Voce {
    const char* nome;
    const char* testo;
  };
  auto menu = [this, barra](const char* nome, const char* testo, std::initializer_list<Voce> voci) {
    QMenu* m =
        disposizione::menu(barra, QString::fromLatin1(nome), QString::fromUtf8(testo), azioni_);
    for (const Voce& v : voci) {
      if (!v.nome)
        m->addSeparator();
      else
        disposizione::voce(m, QString::fromLatin1(v.nome), QString::fromUtf8(v.testo), azioni_);
    }
  };
  menu("MenuControlli", "Controlli",
       {{"MenuLatiniDiversi", "Stesso ALFA con Latini Diversi (Commissionario)"},
        {"MenuALFADiversi", "Stesso Latino con ALFA Diversi  (Cpmmissionario)"},
        {nullptr, nullptr},
        {"MenuLatiniUnici", "Alfa e Latino diversi (non fatturabili)"}});
  menu("MenuStrumenti", "Strumenti",
       {{"MenuSNF", "Sistema_Nomi_In_Fattura  e spp (Obbligatorio)"},
        {nullptr, nullptr},
        {"MenuSistema", "Sistema_Codici_ALFA"},
        {"MenuSL", "Sistema_Latini"},
        {nullptr, nullptr},
        {"MenuFaiTutto", "Fai Tutto"}});
  menu("MenuOrdina", "Ordina",
       {{"MenuOrdinaAlfa", "ALFA"},
        {"MenuOrdinaLatino", "Latino"},
        {"MenuOrdinaPersonalizzato", "Nome Personalizzato"},
        {"MenuNIF", "Nome in Fattura"}});
  menu("MenuOrdinaG", "OrdinaGruvo",
       {{"MenuOG", "Alfa"}, {"MenuOGLAT", "Latino"}, {"MenuOGNF", "Nome in Fattura"}});
  // This command sits directly on the bar with no menu under it, so the naming and the entry in
  // azioni_ are done by hand; collegaStrumenti finds it as "MenuT_S".
  QAction* sostituisci = barra->addAction(QStringLiteral("Trova_e_sostituisci"));
  sostituisci->setObjectName(QStringLiteral("MenuT_S"));
  // The key is read back from the object name, so the name has to be set first, or the action
  // would be stored under an empty key.
  azioni_.insert(sostituisci->objectName(), sostituisci);
  menu("MenuHelp", "?", {{"MenuAiuto", "Aiuto"}});
}
