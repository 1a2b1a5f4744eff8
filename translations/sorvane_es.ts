<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Account</name>
    <message>
        <source>Not signed in</source>
        <translation>Sin sesión iniciada</translation>
    </message>
    <message>
        <source>No Apple ID linked</source>
        <translation>Ningún Apple ID vinculado</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message numerus="yes">
        <source>%lld item(s) need Full Disk Access to remove. Tap Grant Access to fix in one step.</source>
        <translation>
            <numerusform>%lld elemento necesita Acceso total al disco para eliminarse. Pulsa Conceder acceso para resolverlo en un paso.</numerusform>
            <numerusform>%lld elementos necesitan Acceso total al disco para eliminarse. Pulsa Conceder acceso para resolverlo en un paso.</numerusform>
        </translation>
    </message>
    <message>
        <source> and %lld more</source>
        <translation> y %lld más</translation>
    </message>
    <message numerus="yes">
        <source>Refused to delete %1 protected item(s) (home credential directory or similar).</source>
        <translation>
            <numerusform>Se rechazó eliminar %1 elemento protegido (carpeta de credenciales de la carpeta personal o similar).</numerusform>
            <numerusform>Se rechazó eliminar %1 elementos protegidos (carpeta de credenciales de la carpeta personal o similar).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 archivo</translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <translation>
            <numerusform>%1 archivo</numerusform>
            <numerusform>%1 archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Some selected files</source>
        <translation>Algunos archivos seleccionados</translation>
    </message>
    <message>
        <source>%1 could not be removed because Velvoro does not have Full Disk Access. Grant Full Disk Access in System Settings, then try again.</source>
        <translation>%1: no se pudo eliminar porque Velvoro no tiene Acceso total al disco. Concede Acceso total al disco en Ajustes del Sistema y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>%1 could not be removed with administrator privileges. The items may have changed or macOS denied access.</source>
        <translation>%1: no se pudo eliminar con privilegios de administrador. Puede que los elementos hayan cambiado o que macOS haya denegado el acceso.</translation>
    </message>
    <message>
        <source>%1 could not be removed. Check that the items still exist and are not in use.</source>
        <translation>%1: no se pudo eliminar. Comprueba que los elementos aún existen y no están en uso.</translation>
    </message>
    <message>
        <source>Administrator removal failed: %1</source>
        <translation>Error al eliminar como administrador: %1</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparando...</translation>
    </message>
    <message>
        <source>Found %@ of junk files.</source>
        <translation>Se encontraron %@ de archivos basura.</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove %@%@. They may be in use or protected by the system.</source>
        <translation>No se pudo eliminar %@%@. Puede que estén en uso o protegidos por el sistema.</translation>
    </message>
    <message>
        <source>Grant Full Disk Access</source>
        <translation>Conceder Acceso total al disco</translation>
    </message>
    <message numerus="yes">
        <source>%1 item(s) need Full Disk Access</source>
        <translation>
            <numerusform>%1 elemento necesita Acceso total al disco</numerusform>
            <numerusform>%1 elementos necesitan Acceso total al disco</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Uninstalling %1: %2 file(s) need Full Disk Access</source>
        <translation>
            <numerusform>Desinstalando %1: %2 archivo necesita Acceso total al disco</numerusform>
            <numerusform>Desinstalando %1: %2 archivos necesitan Acceso total al disco</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleaningCategory</name>
    <message>
        <source>Smart Scan</source>
        <translation>Análisis inteligente</translation>
    </message>
    <message>
        <source>Scan everything at once</source>
        <translation>Analizar todo a la vez</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>Basura del sistema</translation>
    </message>
    <message>
        <source>System caches, logs, and temporary files</source>
        <translation>Cachés, registros y archivos temporales del sistema</translation>
    </message>
    <message>
        <source>User Cache</source>
        <translation>Caché de usuario</translation>
    </message>
    <message>
        <source>Application caches and browser data</source>
        <translation>Cachés de aplicaciones y datos del navegador</translation>
    </message>
    <message>
        <source>AI Apps</source>
        <translation>Apps de IA</translation>
    </message>
    <message>
        <source>Local AI app logs, caches, and optional history</source>
        <translation>Registros, cachés e historial opcional de apps de IA locales</translation>
    </message>
    <message>
        <source>Mail Files</source>
        <translation>Archivos de Mail</translation>
    </message>
    <message>
        <source>Downloaded mail attachments</source>
        <translation>Adjuntos de Mail descargados</translation>
    </message>
    <message>
        <source>Trash Bins</source>
        <translation>Papeleras</translation>
    </message>
    <message>
        <source>Files in your Trash</source>
        <translation>Archivos en tu Papelera</translation>
    </message>
    <message>
        <source>Large &amp; Old Files</source>
        <translation>Grandes y viejos</translation>
    </message>
    <message>
        <source>Files over 100 MB or older than 1 year</source>
        <translation>Archivos de más de 100 MB o de más de 1 año</translation>
    </message>
    <message>
        <source>Purgeable Space</source>
        <translation>Espacio purgable</translation>
    </message>
    <message>
        <source>Reserved by macOS - freed automatically when space is needed</source>
        <translation>Reservado por macOS: se libera automáticamente cuando hace falta espacio</translation>
    </message>
    <message>
        <source>Xcode Junk</source>
        <translation>Basura de Xcode</translation>
    </message>
    <message>
        <source>Derived data, archives, and simulator runtimes</source>
        <translation>Datos derivados, archivos y entornos de simulador</translation>
    </message>
    <message>
        <source>Brew Cache</source>
        <translation>Caché de Brew</translation>
    </message>
    <message>
        <source>Homebrew download cache</source>
        <translation>Caché de descargas de Homebrew</translation>
    </message>
    <message>
        <source>Node Cache</source>
        <translation>Caché de Node</translation>
    </message>
    <message>
        <source>npm, yarn, and pnpm download caches</source>
        <translation>Cachés de descargas de npm, yarn y pnpm</translation>
    </message>
    <message>
        <source>Docker Cache</source>
        <translation>Caché de Docker</translation>
    </message>
    <message>
        <source>Docker images, containers, and build cache</source>
        <translation>Imágenes, contenedores y caché de compilación de Docker</translation>
    </message>
    <message>
        <source>Universal Binaries</source>
        <translation>Binarios universales</translation>
    </message>
    <message>
        <source>Unused CPU architecture slices in app binaries</source>
        <translation>Arquitecturas de CPU no usadas en binarios de apps</translation>
    </message>
    <message>
        <source>Language Files</source>
        <translation>Archivos de idioma</translation>
    </message>
    <message>
        <source>Unused app localizations</source>
        <translation>Localizaciones de apps no usadas</translation>
    </message>
</context>
<context>
    <name>Dashboard</name>
    <message>
        <source>Checking your Mac. Nothing is removed during a scan.</source>
        <translation>Comprobando tu Mac. No se elimina nada durante un análisis.</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Analizando</translation>
    </message>
    <message>
        <source>Removing the items you selected.</source>
        <translation>Eliminando los elementos seleccionados.</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>A clear view of reclaimable storage and the tools that manage it.</source>
        <translation>Una vista clara del espacio recuperable y de las herramientas que lo gestionan.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>Acceso limitado</translation>
    </message>
    <message>
        <source>The scan stopped. Available results are ready to review.</source>
        <translation>El análisis se detuvo. Los resultados disponibles están listos para revisar.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Review the results and choose exactly what to remove.</source>
        <translation>Revisa los resultados y elige exactamente qué eliminar.</translation>
    </message>
    <message>
        <source>Review ready</source>
        <translation>Listo para revisar</translation>
    </message>
    <message>
        <source>Cleanup finished and disk information is refreshing.</source>
        <translation>Limpieza terminada; actualizando la información del disco.</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Requiere atención</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>No scan run yet</source>
        <translation>Aún no se ha analizado</translation>
    </message>
    <message>
        <source>Last activity: %@</source>
        <translation>Última actividad: %@</translation>
    </message>
    <message>
        <source>Permanently delete %@?</source>
        <translation>¿Eliminar %@ de forma permanente?</translation>
    </message>
    <message>
        <source>%lld selected items will be permanently deleted. Review the list before continuing.</source>
        <translation>%lld elementos seleccionados se eliminarán de forma permanente. Revisa la lista antes de continuar.</translation>
    </message>
    <message>
        <source>%lld areas</source>
        <translation>%lld áreas</translation>
    </message>
    <message>
        <source>%@ available</source>
        <translation>%@ disponibles</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>Explorador de espacio</translation>
    </message>
    <message>
        <source>Find what uses the most disk space</source>
        <translation>Descubre qué usa más espacio en disco</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>Buscador de duplicados</translation>
    </message>
    <message>
        <source>Review matching files side by side</source>
        <translation>Compara archivos iguales lado a lado</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>Fotos similares</translation>
    </message>
    <message>
        <source>Compare visually similar photos</source>
        <translation>Compara fotos visualmente parecidas</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>Desinstalador</translation>
    </message>
    <message>
        <source>Remove apps and their related files</source>
        <translation>Elimina apps y sus archivos relacionados</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>Actualizaciones de apps</translation>
    </message>
    <message>
        <source>Check installed apps for new versions</source>
        <translation>Busca nuevas versiones de las apps instaladas</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protección</translation>
    </message>
    <message>
        <source>Review built-in privacy and safety checks</source>
        <translation>Revisa la privacidad y seguridad integradas</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Inspect memory and background activity</source>
        <translation>Revisa la memoria y la actividad de fondo</translation>
    </message>
    <message>
        <source>%lld of %lld selected</source>
        <translation>%lld de %lld seleccionados</translation>
    </message>
    <message>
        <source>No reclaimable items were found before the scan stopped.</source>
        <translation>No se encontraron elementos recuperables antes de que se detuviera el análisis.</translation>
    </message>
    <message>
        <source>No reclaimable items were found in the areas checked.</source>
        <translation>No se encontraron elementos recuperables en las áreas comprobadas.</translation>
    </message>
    <message>
        <source>%@ found before the scan stopped. Results may be incomplete.</source>
        <translation>%@ encontrados antes de que se detuviera el análisis. Los resultados pueden estar incompletos.</translation>
    </message>
    <message>
        <source>%@ found across %lld categories.</source>
        <translation>%@ encontrados en %lld categorías.</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>Análisis detenido</translation>
    </message>
    <message>
        <source>Scan complete</source>
        <translation>Análisis completado</translation>
    </message>
    <message>
        <source>Clean %@</source>
        <translation>Limpiar %@</translation>
    </message>
    <message>
        <source>Partial results</source>
        <translation>Resultados parciales</translation>
    </message>
    <message>
        <source>Cleanup plan</source>
        <translation>Plan de limpieza</translation>
    </message>
    <message>
        <source>No results yet</source>
        <translation>Aún no hay resultados</translation>
    </message>
    <message>
        <source>Nothing to clean</source>
        <translation>Nada que limpiar</translation>
    </message>
    <message>
        <source>Run the scan again when you are ready to check every area.</source>
        <translation>Vuelve a analizar cuando quieras comprobar todas las áreas.</translation>
    </message>
    <message>
        <source>Velvoro did not find removable items in the selected scan areas.</source>
        <translation>Velvoro no encontró elementos que se puedan eliminar en las áreas analizadas.</translation>
    </message>
    <message>
        <source>Some items need attention</source>
        <translation>Algunos elementos requieren atención</translation>
    </message>
    <message>
        <source>Cleanup complete</source>
        <translation>Limpieza completada</translation>
    </message>
    <message>
        <source>Preparing the next area…</source>
        <translation>Preparando la siguiente área…</translation>
    </message>
    <message>
        <source>Clean selected items</source>
        <translation>Limpiar los elementos seleccionados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Smart Care</source>
        <translation>Cuidado integral</translation>
    </message>
    <message>
        <source>SCANNING</source>
        <translation>ANALIZANDO</translation>
    </message>
    <message>
        <source>Found so far</source>
        <translation>Encontrado hasta ahora</translation>
    </message>
    <message>
        <source>Scanning your Mac</source>
        <translation>Analizando tu Mac</translation>
    </message>
    <message>
        <source>Stop scan</source>
        <translation>Detener análisis</translation>
    </message>
    <message>
        <source>Stopping keeps the results found so far.</source>
        <translation>Al detener se conservan los resultados encontrados hasta ahora.</translation>
    </message>
    <message>
        <source>Current scan path</source>
        <translation>Ruta de análisis actual</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
    <message>
        <source>Scan again</source>
        <translation>Analizar de nuevo</translation>
    </message>
    <message>
        <source>CLEANING</source>
        <translation>LIMPIANDO</translation>
    </message>
    <message>
        <source>Cleaning selected items</source>
        <translation>Limpiando los elementos seleccionados</translation>
    </message>
    <message>
        <source>Keep Velvoro open until this pass finishes.</source>
        <translation>Mantén Velvoro abierto hasta que termine esta pasada.</translation>
    </message>
    <message>
        <source>reclaimed</source>
        <translation>recuperados</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Find space to reclaim.</source>
        <translation>Encuentra espacio para recuperar.</translation>
    </message>
    <message>
        <source>Velvoro checks caches, logs, developer data, downloads, and Trash. You review the result before anything is removed.</source>
        <translation>Velvoro revisa cachés, registros, datos de desarrollo, descargas y la Papelera. Tú revisas el resultado antes de que se elimine nada.</translation>
    </message>
    <message>
        <source>Scan this Mac</source>
        <translation>Analizar este Mac</translation>
    </message>
    <message>
        <source>Local and private</source>
        <translation>Local y privado</translation>
    </message>
    <message>
        <source>Mac storage</source>
        <translation>Disco del Mac</translation>
    </message>
    <message>
        <source>Refresh disk information</source>
        <translation>Actualizar información del disco</translation>
    </message>
    <message>
        <source>USED</source>
        <translation>USADO</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
</context>
<context>
    <name>Design</name>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 por ciento</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Borrar búsqueda</translation>
    </message>
</context>
<context>
    <name>Duplicates</name>
    <message>
        <source>Exact-match cleanup with a protected copy in every group</source>
        <translation>Limpieza de copias exactas con una copia protegida en cada grupo</translation>
    </message>
    <message>
        <source>Inspected %1 files in %2. %3</source>
        <translation>Se inspeccionaron %1 archivos en %2. %3</translation>
    </message>
    <message>
        <source>Verifying possible matches</source>
        <translation>Verificando posibles coincidencias</translation>
    </message>
    <message>
        <source>Looking through files</source>
        <translation>Revisando archivos</translation>
    </message>
    <message>
        <source>Symbolic link</source>
        <translation>Enlace simbólico</translation>
    </message>
    <message>
        <source>Package contents</source>
        <translation>Contenido de paquete</translation>
    </message>
    <message>
        <source>Cloud-only file</source>
        <translation>Archivo solo en la nube</translation>
    </message>
    <message>
        <source>Hard-linked copy</source>
        <translation>Copia con enlace duro</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <source>Changed during scan</source>
        <translation>Cambió durante el análisis</translation>
    </message>
    <message>
        <source>Could not read</source>
        <translation>No se pudo leer</translation>
    </message>
    <message>
        <source>%1 exact copies · %2 each</source>
        <translation>%1 copias exactas · %2 cada una</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Nada seleccionado</translation>
    </message>
    <message>
        <source>Select the extra copies you want to review</source>
        <translation>Selecciona las copias sobrantes que quieras revisar</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 seleccionados</translation>
    </message>
    <message>
        <source>%1 will move to Trash</source>
        <translation>%1 irán a la Papelera</translation>
    </message>
    <message>
        <source>%1 files totaling %2 will be moved to Trash. The protected copy in every group stays in place.</source>
        <translation>%1 archivos, %2 en total, se moverán a la Papelera. La copia protegida de cada grupo se queda en su sitio.</translation>
    </message>
    <message>
        <source>Nothing was moved</source>
        <translation>No se movió nada</translation>
    </message>
    <message>
        <source>Some files were not moved</source>
        <translation>Algunos archivos no se movieron</translation>
    </message>
    <message>
        <source>Moved to Trash</source>
        <translation>Movidos a la Papelera</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Mostrar en el Finder</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select copies</source>
        <translation>Seleccionar copias</translation>
    </message>
    <message>
        <source>Collapse duplicate group</source>
        <translation>Contraer grupo de duplicados</translation>
    </message>
    <message>
        <source>Expand duplicate group</source>
        <translation>Expandir grupo de duplicados</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Seleccionar %1</translation>
    </message>
    <message>
        <source>Protected copy</source>
        <translation>Copia protegida</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>Mostrar %1 en el Finder</translation>
    </message>
    <message>
        <source>Skipped items</source>
        <translation>Elementos omitidos</translation>
    </message>
    <message>
        <source>%1 unsafe or unavailable items were not scanned</source>
        <translation>%1 elementos no seguros o no disponibles no se analizaron</translation>
    </message>
    <message>
        <source>Reveal skipped item in Finder</source>
        <translation>Mostrar el elemento omitido en el Finder</translation>
    </message>
    <message>
        <source>Scan Another Folder</source>
        <translation>Analizar otra carpeta</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Choose a folder to check for duplicate files</source>
        <translation>Elige una carpeta para buscar archivos duplicados</translation>
    </message>
    <message>
        <source>Velvoro reads the selected folder and does not change anything during a scan.</source>
        <translation>Velvoro lee la carpeta seleccionada y no cambia nada durante un análisis.</translation>
    </message>
    <message>
        <source>Scan Folder</source>
        <translation>Analizar carpeta</translation>
    </message>
    <message>
        <source>Move selected duplicates to Trash?</source>
        <translation>¿Mover los duplicados seleccionados a la Papelera?</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la Papelera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>Buscador de duplicados</translation>
    </message>
    <message>
        <source>Stops scanning without changing any files</source>
        <translation>Detiene el análisis sin cambiar ningún archivo</translation>
    </message>
    <message>
        <source>Opens a folder picker</source>
        <translation>Abre un selector de carpetas</translation>
    </message>
    <message>
        <source>Find copies that are exactly the same</source>
        <translation>Encuentra copias exactamente iguales</translation>
    </message>
    <message>
        <source>Choose a folder. Velvoro compares file sizes first, then verifies matching files byte for byte. Nothing is selected or removed automatically.</source>
        <translation>Elige una carpeta. Velvoro compara primero el tamaño de los archivos y luego verifica byte a byte los que coinciden. No se selecciona ni se elimina nada automáticamente.</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>Elegir una carpeta</translation>
    </message>
    <message>
        <source>Scan could not finish</source>
        <translation>El análisis no pudo terminar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>Elegir otra carpeta</translation>
    </message>
    <message>
        <source>No exact duplicates found</source>
        <translation>No se encontraron duplicados exactos</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Analizar de nuevo</translation>
    </message>
    <message>
        <source>Duplicate groups</source>
        <translation>Grupos de duplicados</translation>
    </message>
    <message>
        <source>Matching files</source>
        <translation>Archivos coincidentes</translation>
    </message>
    <message>
        <source>Available to review</source>
        <translation>Disponible para revisar</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Volver a analizar</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Borrar selección</translation>
    </message>
    <message>
        <source>Shows a confirmation before moving the selected copies</source>
        <translation>Muestra una confirmación antes de mover las copias seleccionadas</translation>
    </message>
</context>
<context>
    <name>Explorer</name>
    <message>
        <source>Preparing scan</source>
        <translation>Preparando el análisis</translation>
    </message>
    <message numerus="yes">
        <source> items</source>
        <translation>
            <numerusform> elemento</numerusform>
            <numerusform> elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> skipped</source>
        <translation>
            <numerusform> omitido</numerusform>
            <numerusform> omitidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> inaccessible</source>
        <translation>
            <numerusform> inaccesible</numerusform>
            <numerusform> inaccesibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> files</source>
        <translation>
            <numerusform> archivo</numerusform>
            <numerusform> archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> folders</source>
        <translation>
            <numerusform> carpeta</numerusform>
            <numerusform> carpetas</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Partial result</source>
        <translation>Resultado parcial</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>Elegir otra carpeta</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>Análisis detenido</translation>
    </message>
    <message>
        <source>No files were changed. Rescan this folder when you are ready.</source>
        <translation>No se cambió ningún archivo. Vuelve a analizar esta carpeta cuando quieras.</translation>
    </message>
    <message>
        <source>Folder could not be inspected</source>
        <translation>No se pudo inspeccionar la carpeta</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message numerus="yes">
        <source>%1 skipped</source>
        <translation>
            <numerusform>%1 omitido</numerusform>
            <numerusform>%1 omitidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 inaccessible</source>
        <translation>
            <numerusform>%1 inaccesible</numerusform>
            <numerusform>%1 inaccesibles</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Show %1 in Finder</source>
        <translation>Mostrar %1 en el Finder</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>Explorador de espacio</translation>
    </message>
    <message>
        <source>Inspect a folder by allocated disk space. Your files are never changed.</source>
        <translation>Inspecciona una carpeta según el espacio asignado en disco. Tus archivos nunca se modifican.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Mostrar en el Finder</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Volver a analizar</translation>
    </message>
    <message>
        <source>Choose where to look</source>
        <translation>Elige dónde buscar</translation>
    </message>
    <message>
        <source>Select any folder to see which files and subfolders occupy the most disk space.</source>
        <translation>Selecciona una carpeta para ver qué archivos y subcarpetas ocupan más espacio en disco.</translation>
    </message>
    <message>
        <source>Symbolic links and cloud-only items are excluded.</source>
        <translation>Se excluyen los enlaces simbólicos y los elementos solo en la nube.</translation>
    </message>
    <message>
        <source>Measuring allocated space</source>
        <translation>Midiendo el espacio asignado</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>allocated in this folder</source>
        <translation>asignados en esta carpeta</translation>
    </message>
    <message>
        <source>No measurable items</source>
        <translation>No hay elementos medibles</translation>
    </message>
    <message>
        <source>This folder is empty or its contents were excluded from the scan.</source>
        <translation>Esta carpeta está vacía o su contenido se excluyó del análisis.</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>Elementos más grandes</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Some contents were skipped or inaccessible</source>
        <translation>Parte del contenido se omitió o no es accesible</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>Monitor del sistema</translation>
    </message>
    <message>
        <source>Open Velvoro</source>
        <translation>Abrir Velvoro</translation>
    </message>
    <message>
        <source>Quit Velvoro</source>
        <translation>Salir de Velvoro</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Finder</source>
        <translation>Finder</translation>
    </message>
    <message>
        <source>Velvoro</source>
        <translation>Velvoro</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Acceso total al disco</translation>
    </message>
    <message>
        <source>Privacy &amp; Security → Full Disk Access</source>
        <translation>Privacidad y seguridad → Acceso total al disco</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Reclaim your Mac</source>
        <translation>Recupera espacio en tu Mac</translation>
    </message>
    <message>
        <source>Apple sells you small disks. We help you keep them clean.</source>
        <translation>Apple te vende discos pequeños. Te ayudamos a mantenerlos limpios.</translation>
    </message>
    <message>
        <source>Free. No account needed. Nothing leaves your Mac.</source>
        <translation>Gratis. Sin cuenta. Nada sale de tu Mac.</translation>
    </message>
    <message>
        <source>What&apos;s inside</source>
        <translation>Qué incluye</translation>
    </message>
    <message>
        <source>Three things, done well.</source>
        <translation>Tres cosas, bien hechas.</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Análisis inteligente</translation>
    </message>
    <message>
        <source>Find caches, logs, broken installs, and the AI-app history hiding in your library.</source>
        <translation>Encuentra cachés, registros, instalaciones rotas y el historial de apps de IA escondido en tu biblioteca.</translation>
    </message>
    <message>
        <source>App Uninstaller</source>
        <translation>Desinstalador de apps</translation>
    </message>
    <message>
        <source>Drag an app, see every file it dropped, remove all of it. No leftovers.</source>
        <translation>Arrastra una app, mira cada archivo que dejó y elimínalo todo. Sin restos.</translation>
    </message>
    <message>
        <source>Orphan Finder</source>
        <translation>Buscador de restos</translation>
    </message>
    <message>
        <source>Surfaces files that outlived the apps that created them.</source>
        <translation>Descubre archivos que sobrevivieron a las apps que los crearon.</translation>
    </message>
    <message>
        <source>Permission granted</source>
        <translation>Permiso concedido</translation>
    </message>
    <message>
        <source>Velvoro can now reach the locations macOS protects by default.</source>
        <translation>Velvoro ya puede acceder a las ubicaciones que macOS protege por omisión.</translation>
    </message>
    <message>
        <source>One permission, then we&apos;re done</source>
        <translation>Un permiso y listo</translation>
    </message>
    <message>
        <source>macOS hides certain folders from every app until you say otherwise. We need them to find caches and uninstall cleanly.</source>
        <translation>macOS oculta ciertas carpetas a todas las apps hasta que tú lo permitas. Las necesitamos para encontrar cachés y desinstalar a fondo.</translation>
    </message>
    <message>
        <source>All set — moving you to the next step.</source>
        <translation>Todo listo: pasando al siguiente paso.</translation>
    </message>
    <message>
        <source>Reopen Settings</source>
        <translation>Volver a abrir Ajustes</translation>
    </message>
    <message>
        <source>Open Settings &amp; reveal Velvoro</source>
        <translation>Abrir Ajustes y mostrar Velvoro</translation>
    </message>
    <message>
        <source>Tip: drag the icon on the left straight into the list.</source>
        <translation>Consejo: arrastra el icono de la izquierda directamente a la lista.</translation>
    </message>
    <message>
        <source>Reveal app again</source>
        <translation>Mostrar de nuevo</translation>
    </message>
    <message>
        <source>Reset permissions</source>
        <translation>Restablecer permisos</translation>
    </message>
    <message>
        <source>You&apos;re ready</source>
        <translation>Todo listo</translation>
    </message>
    <message>
        <source>Hit Start to run your first Smart Scan.</source>
        <translation>Pulsa Empezar para hacer tu primer análisis inteligente.</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Cuando quieras</translation>
    </message>
    <message>
        <source>Some features will be limited without Full Disk Access. You can grant it later in Settings.</source>
        <translation>Algunas funciones estarán limitadas sin Acceso total al disco. Puedes concederlo más tarde en Ajustes.</translation>
    </message>
</context>
<context>
    <name>Performance</name>
    <message>
        <source>Some information could not be read (%1)</source>
        <translation>No se pudo leer parte de la información (%1)</translation>
    </message>
    <message>
        <source>Delete local snapshot?</source>
        <translation>¿Eliminar la instantánea local?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>Eliminar instantánea</translation>
    </message>
    <message>
        <source>Snapshot could not be deleted</source>
        <translation>No se pudo eliminar la instantánea</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>See current resource use and review what starts in the background.</source>
        <translation>Consulta el uso actual de recursos y revisa lo que se inicia en segundo plano.</translation>
    </message>
    <message>
        <source>Open Activity Monitor</source>
        <translation>Abrir Monitor de Actividad</translation>
    </message>
    <message>
        <source>Inspecting startup items and local snapshots…</source>
        <translation>Inspeccionando ítems de inicio e instantáneas locales…</translation>
    </message>
    <message>
        <source>Inspection stopped</source>
        <translation>Inspección detenida</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Inspect startup items and local snapshots again</source>
        <translation>Volver a inspeccionar ítems de inicio e instantáneas locales</translation>
    </message>
    <message>
        <source>Reveal plist in Finder</source>
        <translation>Mostrar el plist en el Finder</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Size unavailable</source>
        <translation>Tamaño no disponible</translation>
    </message>
    <message>
        <source>macOS does not report reliable per-snapshot sizes in this listing.</source>
        <translation>macOS no informa de tamaños fiables por instantánea en esta lista.</translation>
    </message>
    <message>
        <source>Startup and background items</source>
        <translation>Ítems de inicio y en segundo plano</translation>
    </message>
    <message>
        <source>Launch agents and daemons installed outside macOS system folders</source>
        <translation>Agentes y daemons de inicio instalados fuera de las carpetas del sistema de macOS</translation>
    </message>
    <message>
        <source>Login Items Settings</source>
        <translation>Ajustes de ítems de inicio</translation>
    </message>
    <message>
        <source>Local snapshots</source>
        <translation>Instantáneas locales</translation>
    </message>
    <message>
        <source>Time Machine snapshots can be reviewed and removed individually</source>
        <translation>Las instantáneas de Time Machine se pueden revisar y eliminar una a una</translation>
    </message>
    <message>
        <source>Time Machine Settings</source>
        <translation>Ajustes de Time Machine</translation>
    </message>
    <message>
        <source>Live resources</source>
        <translation>Recursos en tiempo real</translation>
    </message>
</context>
<context>
    <name>Permission</name>
    <message>
        <source>Drag to the Settings list</source>
        <translation>Arrastra a la lista de Ajustes</translation>
    </message>
    <message>
        <source>Drag this icon into the Full Disk Access list in System Settings.</source>
        <translation>Arrastra este icono a la lista Acceso total al disco de Ajustes del Sistema.</translation>
    </message>
    <message numerus="yes">
        <source>%1 blocked path(s)</source>
        <translation>
            <numerusform>%1 ruta bloqueada</numerusform>
            <numerusform>%1 rutas bloqueadas</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 more</source>
        <translation>+ %1 más</translation>
    </message>
    <message>
        <source>Access granted. Retrying…</source>
        <translation>Acceso concedido. Reintentando…</translation>
    </message>
    <message>
        <source>1-tap setup. We&apos;ll detect the change automatically.</source>
        <translation>Configuración en un toque. Detectaremos el cambio automáticamente.</translation>
    </message>
    <message>
        <source>Hide help</source>
        <translation>Ocultar ayuda</translation>
    </message>
    <message>
        <source>Velvoro not in the list?</source>
        <translation>¿Velvoro no está en la lista?</translation>
    </message>
    <message>
        <source>Turn on Velvoro</source>
        <translation>Activa Velvoro</translation>
    </message>
    <message>
        <source>Toggle the row that appears.</source>
        <translation>Activa la fila que aparece.</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>Autentícate</translation>
    </message>
    <message>
        <source>Touch ID or password.</source>
        <translation>Touch ID o contraseña.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>We auto-retry — no need to come back.</source>
        <translation>Reintentamos solos: no hace falta volver.</translation>
    </message>
    <message>
        <source>Reveal app</source>
        <translation>Mostrar app</translation>
    </message>
    <message>
        <source>Drag Velvoro.app into the list</source>
        <translation>Arrastra Velvoro.app a la lista</translation>
    </message>
    <message>
        <source>Reset + reprompt</source>
        <translation>Restablecer y volver a pedir</translation>
    </message>
    <message>
        <source>Clear stale TCC entry</source>
        <translation>Borrar la entrada TCC obsoleta</translation>
    </message>
    <message>
        <source>Open Settings &amp; reveal Velvoro</source>
        <translation>Abrir Ajustes y mostrar Velvoro</translation>
    </message>
    <message>
        <source>Or drag the icon on the left straight into Settings.</source>
        <translation>O arrastra el icono de la izquierda directamente a Ajustes.</translation>
    </message>
    <message>
        <source>Watching for permission change…</source>
        <translation>Esperando el cambio de permiso…</translation>
    </message>
    <message>
        <source>Try this if Velvoro doesn&apos;t appear:</source>
        <translation>Prueba esto si Velvoro no aparece:</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Acceso concedido</translation>
    </message>
    <message>
        <source>Retrying the operation now.</source>
        <translation>Reintentando la operación.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>I granted it — retry</source>
        <translation>Ya lo concedí, reintentar</translation>
    </message>
</context>
<context>
    <name>Photos</name>
    <message>
        <source>Review only</source>
        <translation>Solo revisión</translation>
    </message>
    <message>
        <source>500 photo limit</source>
        <translation>Límite de 500 fotos</translation>
    </message>
    <message>
        <source>Local files</source>
        <translation>Archivos locales</translation>
    </message>
    <message>
        <source>Building visual signatures</source>
        <translation>Creando firmas visuales</translation>
    </message>
    <message>
        <source>Grouping similar shots</source>
        <translation>Agrupando fotos parecidas</translation>
    </message>
    <message>
        <source>Finding local photos</source>
        <translation>Buscando fotos locales</translation>
    </message>
    <message>
        <source>Preparing visual comparison</source>
        <translation>Preparando la comparación visual</translation>
    </message>
    <message>
        <source>similar group</source>
        <translation>grupo similar</translation>
    </message>
    <message numerus="yes">
        <source>similar groups</source>
        <translation>
            <numerusform>grupo similar</numerusform>
            <numerusform>grupos similares</numerusform>
        </translation>
    </message>
    <message>
        <source>Sample limit reached</source>
        <translation>Límite de muestra alcanzado</translation>
    </message>
    <message>
        <source>Scan complete</source>
        <translation>Análisis completado</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Show %1 in Finder</source>
        <translation>Mostrar %1 en el Finder</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source>%1 photos · %2</source>
        <translation>%1 fotos · %2</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>Análisis detenido</translation>
    </message>
    <message>
        <source>No photos were changed. You can scan the folder again at any time.</source>
        <translation>No se cambió ninguna foto. Puedes volver a analizar la carpeta cuando quieras.</translation>
    </message>
    <message>
        <source>Photos could not be compared</source>
        <translation>No se pudieron comparar las fotos</translation>
    </message>
    <message>
        <source>%1% visual score</source>
        <translation>Puntuación visual del %1 %</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>Fotos similares</translation>
    </message>
    <message>
        <source>Find visually related shots in a folder and review them side by side.</source>
        <translation>Encuentra fotos visualmente relacionadas en una carpeta y revísalas una al lado de la otra.</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Mostrar en el Finder</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Volver a analizar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Analizar de nuevo</translation>
    </message>
    <message>
        <source>Choose a folder of photos</source>
        <translation>Elige una carpeta de fotos</translation>
    </message>
    <message>
        <source>Velvoro builds small local thumbnails, compares their visual structure and color, then groups likely matches for review.</source>
        <translation>Velvoro crea pequeñas miniaturas locales, compara su estructura visual y su color, y agrupa las coincidencias probables para que las revises.</translation>
    </message>
    <message>
        <source>Symbolic links, app packages, hidden files and cloud-only placeholders are skipped. Photos are never uploaded or deleted.</source>
        <translation>Se omiten los enlaces simbólicos, los paquetes de apps, los archivos ocultos y los archivos solo en la nube. Las fotos nunca se suben ni se eliminan.</translation>
    </message>
    <message>
        <source>Review the groups before acting</source>
        <translation>Revisa los grupos antes de actuar</translation>
    </message>
    <message>
        <source>Similarity is a visual estimate, not proof that two files are identical. Use Show in Finder to compare originals at full quality.</source>
        <translation>La similitud es una estimación visual, no una prueba de que dos archivos sean idénticos. Usa Mostrar en el Finder para comparar los originales con toda su calidad.</translation>
    </message>
    <message>
        <source>Suggested groups</source>
        <translation>Grupos sugeridos</translation>
    </message>
    <message>
        <source>No similar groups found</source>
        <translation>No se encontraron grupos similares</translation>
    </message>
    <message>
        <source>The analyzed photos did not meet Velvoro&apos;s visual similarity threshold.</source>
        <translation>Las fotos analizadas no alcanzaron el umbral de similitud visual de Velvoro.</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>Elegir otra carpeta</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Choose a photo folder</source>
        <translation>Elige una carpeta de fotos</translation>
    </message>
    <message>
        <source>Velvoro compares local image thumbnails without changing your photos.</source>
        <translation>Velvoro compara miniaturas locales sin cambiar tus fotos.</translation>
    </message>
    <message>
        <source>Scan Photos</source>
        <translation>Analizar fotos</translation>
    </message>
</context>
<context>
    <name>Protection</name>
    <message>
        <source>Checked %1. Unknown means the setting could not be confirmed.</source>
        <translation>Comprobado %1. Desconocido significa que no se pudo confirmar el ajuste.</translation>
    </message>
    <message>
        <source>Safari privacy guide</source>
        <translation>Guía de privacidad de Safari</translation>
    </message>
    <message>
        <source>Chrome privacy guide</source>
        <translation>Guía de privacidad de Chrome</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protección</translation>
    </message>
    <message>
        <source>Review the macOS safeguards that protect apps, disks, network access, and system files.</source>
        <translation>Revisa las protecciones de macOS que resguardan apps, discos, acceso a la red y archivos del sistema.</translation>
    </message>
    <message>
        <source>Check built-in safeguards</source>
        <translation>Comprobar protecciones integradas</translation>
    </message>
    <message>
        <source>The audit reads current settings and does not change your Mac. It is a configuration review, not a malware scan.</source>
        <translation>La auditoría lee los ajustes actuales y no cambia tu Mac. Es una revisión de la configuración, no un análisis de malware.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Comprobando</translation>
    </message>
    <message>
        <source>App permissions</source>
        <translation>Permisos de apps</translation>
    </message>
    <message>
        <source>Review which apps can access private data and hardware.</source>
        <translation>Revisa qué apps pueden acceder a datos privados y al hardware.</translation>
    </message>
    <message>
        <source>Browser privacy</source>
        <translation>Privacidad del navegador</translation>
    </message>
    <message>
        <source>Browser controls must be reviewed inside each browser. Velvoro does not change cookies, history, site permissions, or extensions.</source>
        <translation>Los controles del navegador se revisan dentro de cada navegador. Velvoro no cambia cookies, historial, permisos de sitios ni extensiones.</translation>
    </message>
    <message>
        <source>Safari: Settings &gt; Privacy</source>
        <translation>Safari: Ajustes &gt; Privacidad</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>%lld items · %@ found</source>
        <translation>%lld elementos · %@ encontrados</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Volver a analizar</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Scanning %@…</source>
        <translation>Analizando %@…</translation>
    </message>
    <message>
        <source>%lld of %lld items shown</source>
        <translation>%lld de %lld elementos mostrados</translation>
    </message>
    <message>
        <source>Deselect visible</source>
        <translation>Deseleccionar visibles</translation>
    </message>
    <message>
        <source>Select visible</source>
        <translation>Seleccionar visibles</translation>
    </message>
    <message>
        <source>%lld selected · %@</source>
        <translation>%lld seleccionados · %@</translation>
    </message>
    <message>
        <source>Selected cleanup items are permanently removed.</source>
        <translation>Lo seleccionado se elimina para siempre.</translation>
    </message>
    <message>
        <source>Includes %lld selected items hidden by filters.</source>
        <translation>Incluye %lld elementos seleccionados ocultos por los filtros.</translation>
    </message>
    <message>
        <source>Remove selected files?</source>
        <translation>¿Eliminar los archivos seleccionados?</translation>
    </message>
    <message>
        <source>Permanently remove %lld items</source>
        <translation>Eliminar %lld elementos de forma permanente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No matching files</source>
        <translation>No hay archivos coincidentes</translation>
    </message>
    <message>
        <source>Try another name, size, or date range.</source>
        <translation>Prueba con otro nombre, tamaño o intervalo de fechas.</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Borrar filtros</translation>
    </message>
    <message>
        <source>No files found</source>
        <translation>No se encontraron archivos</translation>
    </message>
    <message>
        <source>There are no cleanup items in this category.</source>
        <translation>No hay elementos para limpiar en esta categoría.</translation>
    </message>
    <message>
        <source>Some protected locations are unavailable. Full Disk Access allows a more complete scan.</source>
        <translation>Algunas ubicaciones protegidas no están disponibles. El Acceso total al disco permite un análisis más completo.</translation>
    </message>
    <message>
        <source>See what is taking up space</source>
        <translation>Descubre qué ocupa espacio</translation>
    </message>
    <message>
        <source>Scan first, then review the exact files before removing anything.</source>
        <translation>Analiza primero y luego revisa los archivos exactos antes de eliminar nada.</translation>
    </message>
    <message>
        <source>Scan this category</source>
        <translation>Analizar esta categoría</translation>
    </message>
    <message>
        <source>Stop scan</source>
        <translation>Detener análisis</translation>
    </message>
    <message>
        <source>Find a file or path</source>
        <translation>Buscar un archivo o una ruta</translation>
    </message>
    <message>
        <source>Filter cleanup files</source>
        <translation>Filtrar archivos de limpieza</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Borrar búsqueda</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Borrar selección</translation>
    </message>
    <message>
        <source>Review removal</source>
        <translation>Revisar eliminación</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Seleccionar %1</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>Mostrar %1 en el Finder</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>Personal data or an optional cleanup action. Left unselected by default.</source>
        <translation>Datos personales o una acción de limpieza opcional. Sin seleccionar por omisión.</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Mostrar en el Finder</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>Always exclude from cleanup</source>
        <translation>Excluir siempre de la limpieza</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Every Hour</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <source>Every 3 Hours</source>
        <translation>Cada 3 horas</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>Cada 6 horas</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>Cada 12 horas</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diariamente</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanalmente</translation>
    </message>
    <message>
        <source>Every 2 Weeks</source>
        <translation>Cada 2 semanas</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensualmente</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portugués (Brasil)</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Chino (simplificado)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Chino (tradicional)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Estricta</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Ampliada</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Profunda</translation>
    </message>
    <message>
        <source>Exact bundle ID and name matches only. Safest option.</source>
        <translation>Solo coincidencias exactas de identificador de paquete y nombre. La opción más segura.</translation>
    </message>
    <message>
        <source>Includes partial name matching and bundle ID components.</source>
        <translation>Incluye coincidencias parciales de nombre y partes del identificador de paquete.</translation>
    </message>
    <message>
        <source>Includes company name, entitlements, and team identifier matching.</source>
        <translation>Incluye coincidencias de nombre de empresa, derechos e identificador de equipo.</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Launch Velvoro at login</source>
        <translation>Abrir Velvoro al iniciar sesión</translation>
    </message>
    <message>
        <source>App Scanning</source>
        <translation>Análisis de apps</translation>
    </message>
    <message>
        <source>Search sensitivity</source>
        <translation>Sensibilidad de búsqueda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Restart Velvoro to apply the selected language.</source>
        <translation>Reinicia Velvoro para aplicar el idioma seleccionado.</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>Monitor del sistema</translation>
    </message>
    <message>
        <source>Show system monitor in menu bar</source>
        <translation>Mostrar el monitor del sistema en la barra de menús</translation>
    </message>
    <message>
        <source>Live CPU, memory, and disk meters in the menu bar. Velvoro keeps running in the background while this is on.</source>
        <translation>Indicadores de CPU, memoria y disco en tiempo real en la barra de menús. Velvoro sigue abierto en segundo plano mientras esté activado.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Play sound effects</source>
        <translation>Reproducir efectos de sonido</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Confirm before deleting files</source>
        <translation>Confirmar antes de eliminar archivos</translation>
    </message>
    <message>
        <source>File Discovery</source>
        <translation>Búsqueda de archivos</translation>
    </message>
    <message>
        <source>Skip hidden files during scan</source>
        <translation>Omitir archivos ocultos durante el análisis</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Archivos grandes</translation>
    </message>
    <message>
        <source>Excluded Folders</source>
        <translation>Carpetas excluidas</translation>
    </message>
    <message>
        <source>Files inside these folders are skipped from the Large &amp; Old Files scan (Downloads, Documents, Desktop).</source>
        <translation>Los archivos de estas carpetas se omiten en el análisis de archivos grandes y antiguos (Descargas, Documentos, Escritorio).</translation>
    </message>
    <message>
        <source>Remove from exclusions</source>
        <translation>Quitar de las exclusiones</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Añadir carpeta…</translation>
    </message>
    <message>
        <source>Cleanup Exclusions</source>
        <translation>Exclusiones de limpieza</translation>
    </message>
    <message>
        <source>Excluded paths and folders containing them stay out of manual and scheduled cleanup. Right-click a cleanup result to exclude it.</source>
        <translation>Las rutas excluidas y las carpetas que las contienen quedan fuera de la limpieza manual y programada. Haz clic derecho en un resultado para excluirlo.</translation>
    </message>
    <message>
        <source>No excluded paths</source>
        <translation>No hay rutas excluidas</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Orphan Finder</source>
        <translation>Buscador de restos</translation>
    </message>
    <message>
        <source>Forget Ignored</source>
        <translation>Olvidar ignorados</translation>
    </message>
    <message>
        <source>Ignored files won&apos;t appear in future orphan scans.</source>
        <translation>Los archivos ignorados no aparecerán en futuras búsquedas de restos.</translation>
    </message>
    <message>
        <source>Increase minimum size</source>
        <translation>Aumentar tamaño mínimo</translation>
    </message>
    <message>
        <source>Decrease minimum size</source>
        <translation>Reducir tamaño mínimo</translation>
    </message>
    <message>
        <source>Increase file age</source>
        <translation>Aumentar antigüedad</translation>
    </message>
    <message>
        <source>Decrease file age</source>
        <translation>Reducir antigüedad</translation>
    </message>
    <message>
        <source>Automatic Scanning</source>
        <translation>Análisis automático</translation>
    </message>
    <message>
        <source>Enable scheduled scanning</source>
        <translation>Activar el análisis programado</translation>
    </message>
    <message>
        <source>Scan interval</source>
        <translation>Frecuencia de análisis</translation>
    </message>
    <message>
        <source>Auto-clean after scan</source>
        <translation>Limpiar automáticamente tras el análisis</translation>
    </message>
    <message>
        <source>Notify on completion</source>
        <translation>Notificar al terminar</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>Última ejecución</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Versión %@</translation>
    </message>
    <message>
        <source>Free, open-source macOS app manager.</source>
        <translation>Gestor de apps para macOS gratuito y de código abierto.</translation>
    </message>
    <message>
        <source>Minimum size: %lld MB</source>
        <translation>Tamaño mínimo: %lld MB</translation>
    </message>
    <message>
        <source>Files older than: %lld months</source>
        <translation>Archivos con más de: %lld meses</translation>
    </message>
    <message>
        <source>Ignored orphans: %lld</source>
        <translation>Restos ignorados: %lld</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Couldn&apos;t clean everything</source>
        <translation>No se pudo limpiar todo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Quit Velvoro</source>
        <translation>Salir de Velvoro</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Full Disk Access is off</source>
        <translation>El Acceso total al disco está desactivado</translation>
    </message>
    <message>
        <source>Protected caches and app containers will be skipped.</source>
        <translation>Se omitirán las cachés protegidas y los contenedores de apps.</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Select a tool from the sidebar.</source>
        <translation>Elige una herramienta en la barra lateral.</translation>
    </message>
    <message>
        <source>Smart Care</source>
        <translation>Cuidado integral</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Developer Cleanup</source>
        <translation>Para desarrolladores</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>Cuidado</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protección</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>Desinstalador</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>Actualizaciones de apps</translation>
    </message>
    <message>
        <source>Leftovers</source>
        <translation>Restos</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>Explorador de espacio</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>Buscador de duplicados</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>Fotos similares</translation>
    </message>
    <message>
        <source>Full access</source>
        <translation>Acceso total</translation>
    </message>
    <message>
        <source>Ready for protected locations</source>
        <translation>Listo para ubicaciones protegidas</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>Acceso limitado</translation>
    </message>
    <message>
        <source>Some locations are unavailable</source>
        <translation>Faltan algunas ubicaciones</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Select an application (.app) to uninstall.</source>
        <translation>Selecciona una aplicación (.app) para desinstalarla.</translation>
    </message>
    <message>
        <source>Disk Cleaner</source>
        <translation>Limpiador de disco</translation>
    </message>
    <message>
        <source>Find disk space you can spare and remove it safely</source>
        <translation>Encuentra el espacio en disco que no necesitas y libéralo de forma segura</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Remove %lld files (%@)</source>
        <translation>Eliminar %lld archivos (%@)</translation>
    </message>
    <message>
        <source>%lld files</source>
        <translation>%lld archivos</translation>
    </message>
    <message>
        <source>Checking %lld locations...</source>
        <translation>Comprobando %lld ubicaciones...</translation>
    </message>
    <message>
        <source>No additional files found for %@.</source>
        <translation>No se encontraron archivos adicionales de %@.</translation>
    </message>
    <message>
        <source>Remove %lld files</source>
        <translation>Eliminar %lld archivos</translation>
    </message>
    <message>
        <source>Remove %@?</source>
        <translation>¿Eliminar %@?</translation>
    </message>
    <message>
        <source>No Related Files</source>
        <translation>Sin archivos relacionados</translation>
    </message>
    <message>
        <source>Scanning for related files...</source>
        <translation>Buscando archivos relacionados...</translation>
    </message>
    <message>
        <source>Related files</source>
        <translation>Archivos relacionados</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Mostrar en el Finder</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>Eliminar este archivo</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Remove selected app files?</source>
        <translation>¿Eliminar los archivos de app seleccionados?</translation>
    </message>
    <message>
        <source>Velvoro will move the selected app and related files to the Trash. Items requiring administrator authorization may be permanently deleted. Review the selection before continuing.</source>
        <translation>Velvoro moverá la app seleccionada y sus archivos relacionados a la Papelera. Los elementos que requieren autorización de administrador pueden eliminarse de forma permanente. Revisa la selección antes de continuar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This will permanently delete this file. This action cannot be undone.</source>
        <translation>Este archivo se eliminará de forma permanente. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Removal Failed</source>
        <translation>Error al eliminar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Installed Apps (%lld)</source>
        <translation>Apps instaladas (%lld)</translation>
    </message>
    <message>
        <source>Uninstall (%lld files)</source>
        <translation>Desinstalar (%lld archivos)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Buscar apps</translation>
    </message>
    <message>
        <source>Loading installed apps...</source>
        <translation>Cargando apps instaladas...</translation>
    </message>
    <message>
        <source>Installed apps</source>
        <translation>Apps instaladas</translation>
    </message>
    <message>
        <source>No Apps Found</source>
        <translation>No se encontraron apps</translation>
    </message>
    <message>
        <source>Could not find any installed applications.</source>
        <translation>No se encontró ninguna aplicación instalada.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Select an App</source>
        <translation>Selecciona una app</translation>
    </message>
    <message>
        <source>Select an app from the list to see all its related files across your system.</source>
        <translation>Selecciona una app de la lista para ver todos sus archivos relacionados en el sistema.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Cachés</translation>
    </message>
    <message>
        <source>Application Support</source>
        <translation>Application Support</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Containers</source>
        <translation>Contenedores</translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation>Agentes de inicio</translation>
    </message>
    <message>
        <source>Other Files</source>
        <translation>Otros archivos</translation>
    </message>
    <message>
        <source>Orphaned Files (%lld)</source>
        <translation>Archivos restantes (%lld)</translation>
    </message>
    <message>
        <source>Ignore Selected (%lld)</source>
        <translation>Ignorar (%lld)</translation>
    </message>
    <message>
        <source>Remove Selected (%lld)</source>
        <translation>Eliminar (%lld)</translation>
    </message>
    <message>
        <source>Remove %lld items</source>
        <translation>Eliminar %lld elementos</translation>
    </message>
    <message>
        <source>blocked by safety policy</source>
        <translation>bloqueado por la norma de seguridad</translation>
    </message>
    <message numerus="yes">
        <source>%lld item(s) failed to delete.

%@</source>
        <translation>
            <numerusform>No se pudo eliminar %lld elemento.

%@</numerusform>
            <numerusform>No se pudieron eliminar %lld elementos.

%@</numerusform>
        </translation>
    </message>
    <message>
        <source>Scanning for orphaned files...</source>
        <translation>Buscando archivos restantes...</translation>
    </message>
    <message>
        <source>No Orphaned Files</source>
        <translation>Sin archivos restantes</translation>
    </message>
    <message>
        <source>No leftover files from uninstalled apps were found.</source>
        <translation>No se encontraron archivos restantes de apps desinstaladas.</translation>
    </message>
    <message>
        <source>Scan for Orphans</source>
        <translation>Buscar restos</translation>
    </message>
    <message>
        <source>Orphaned files</source>
        <translation>Archivos restantes</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>Always Ignore</source>
        <translation>Ignorar siempre</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la Papelera</translation>
    </message>
    <message>
        <source>Remove selected leftovers?</source>
        <translation>¿Eliminar los restos seleccionados?</translation>
    </message>
    <message>
        <source>Files will be moved to the Trash. Items requiring administrator authorization may be permanently deleted. App matching is a best-effort estimate; review files you recognize before removing them.</source>
        <translation>Los archivos se moverán a la Papelera. Los elementos que requieren autorización de administrador pueden eliminarse de forma permanente. La asociación con apps es una estimación; revisa los archivos que reconozcas antes de eliminarlos.</translation>
    </message>
    <message>
        <source>Some files could not be removed</source>
        <translation>No se pudieron eliminar algunos archivos</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>Mostrar %1 en el Finder</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Eliminar %1</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>Check Again</source>
        <translation>Volver a buscar</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Upgrade selected apps?</source>
        <translation>¿Actualizar las apps seleccionadas?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Seleccionar %1</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Actualizando…</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>Actualizaciones de apps</translation>
    </message>
    <message>
        <source>Review and update apps installed as Homebrew casks.</source>
        <translation>Revisa y actualiza las apps instaladas como casks de Homebrew.</translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation>Última comprobación</translation>
    </message>
    <message>
        <source>Updates from Homebrew</source>
        <translation>Actualizaciones de Homebrew</translation>
    </message>
    <message>
        <source>Checking asks Homebrew to refresh its package data as needed and contacts Homebrew&apos;s configured sources. Velvoro only lists cask apps managed by this Homebrew installation.</source>
        <translation>Al comprobar, Homebrew actualiza sus datos de paquetes si hace falta y contacta con sus fuentes configuradas. Velvoro solo muestra las apps cask gestionadas por esta instalación de Homebrew.</translation>
    </message>
    <message>
        <source>Apps outside Homebrew</source>
        <translation>Apps fuera de Homebrew</translation>
    </message>
    <message>
        <source>Open the App Store updates page. Direct-download apps may provide their own updater.</source>
        <translation>Abre la página de actualizaciones de la App Store. Las apps descargadas directamente pueden tener su propio actualizador.</translation>
    </message>
    <message>
        <source>Open App Store Updates</source>
        <translation>Abrir actualizaciones de la App Store</translation>
    </message>
    <message>
        <source>Checking Homebrew casks</source>
        <translation>Comprobando casks de Homebrew</translation>
    </message>
    <message>
        <source>Refreshing package data and comparing installed versions.</source>
        <translation>Actualizando datos de paquetes y comparando versiones instaladas.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>No se pudieron buscar actualizaciones</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Check installed cask apps</source>
        <translation>Comprobar apps cask instaladas</translation>
    </message>
    <message>
        <source>Velvoro will ask Homebrew for available versions when you start the check.</source>
        <translation>Velvoro pedirá a Homebrew las versiones disponibles cuando inicies la comprobación.</translation>
    </message>
    <message>
        <source>Select the apps Homebrew should upgrade.</source>
        <translation>Selecciona las apps que Homebrew debe actualizar.</translation>
    </message>
    <message>
        <source>App bundle missing</source>
        <translation>Falta el paquete de la app</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
</context>
</TS>
